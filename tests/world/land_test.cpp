/*
 * Covers plots of land from payment to opening, and what opening does to paths and resources.
 * PayOnce stands in for the trigger zone and starts a payment that then runs over frames, while
 * the path test fills in the saved amounts and calls CheckIfEnough itself. CanWalk asks the
 * navigation grid whether the way is free. The last two tests move the player by hand and look at
 * what the scenery does in response.
 */
#include "core/save/data_controller.h"
#include "engine/navigation/nav_grid.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tiled_map.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "playtest/sight.h"
#include "support/game_test.h"
#include "world/land/group_cloud.h"
#include "world/land/require_container_flip.h"
#include "world/world_controller.h"

namespace game {
namespace {

using playtest::FindObject;
using playtest::IsTextVisible;

class LandTest : public GameTest {
 protected:
  static GroupCloud& Rocks() { return *World().groupClouds.Find("land_rocks"); }
  /// It asks for items as well as coins.
  static GroupCloud& Farm() { return *World().groupClouds.Find("land_farm"); }

  /// One payment, as if the player stood in the zone.
  static void PayOnce(GroupCloud& group) {
    // The flag comes first because OnBuild is called here without the trigger that would mark the
    // player as inside.
    group.isPlayerEnter = true;
    group.OnBuild(PlayerController::Instance().Object());
  }

  static bool CanWalk(Vec2 from, Vec2 to) {
    const std::vector<Vec2> path = NavGrid::Current()->FindPath(from, to);
    // A path can end at the nearest reachable point, so its last point has to be checked as well.
    return !path.empty() && Distance(path.back(), to) < 1;
  }
};

TEST_F(LandTest, TakesCoinsInGrowingStepsAndNoMoreThanThePrice) {
  Start({"quest q_l_farm", "coins 150.5"});
  Farm().coinRequire = 100;
  std::vector<double> steps;
  double coins = Data().Coin();
  // Records the drop in coins since the last change, frame by frame. The lambda refers to locals
  // of this test, so it is removed before they go.
  session.onFrame.AddListener(Farm(), [&] {
    if (Data().Coin() != coins)
      steps.push_back(std::exchange(coins, Data().Coin()) - Data().Coin());
  });
  PayOnce(Farm());
  session.Wait(5);
  session.onFrame.RemoveAllListeners();

  // The steps add up to exactly 100. After 97 coins the next step would be larger than 3, but only
  // 3 are still owed; the purse of 150.5 is not the limit.
  EXPECT_EQ(steps, (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,  3, 3,
                                        3, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 3}));
  // The coins are paid, yet the farm still wants its items.
  EXPECT_FALSE(Farm().IsUnlocked());
}

TEST_F(LandTest, TakesWhatAPoorPlayerHasAndSaysSo) {
  Start({"quest q_l_farm", "coins 7.5", "item Plank 12"});
  PayOnce(Farm());
  session.Wait(4);

  // Only whole coins are taken: 7 of 7.5.
  EXPECT_EQ(Data().Coin(), 0.5);
  EXPECT_EQ(Farm().groupCloudData->coinReceive, 7);
  EXPECT_EQ(Farm().groupCloudData->listItemRequire[0].value, 12);
  EXPECT_TRUE(IsTextVisible("I need more planks."));
}

TEST_F(LandTest, OpensAPlotThatWasSavedAsPaidButLocked) {
  // The wood that the rocks once asked for stays in such a save.
  Start({"quest q_l_rocks", R"({"playerStorage": {"clouds": [{"id": "land_rocks",
      "coinReceive": 9999, "listItemRequire": [{"type": 0, "value": 999}]}]}})"});
  PayOnce(Rocks());
  // No time passes after the payment, so the plot must open within the call itself, with no coins
  // given to the player.
  EXPECT_TRUE(Rocks().IsUnlocked());
}

TEST_F(LandTest, EachGroupAloneOpensTheWayToItsPlotsAndTheirResources) {
  Start({"quest q_b_market"});
  const TiledMap& map = TiledMap::Get("maps/world.tmx");
  const std::pair<const char*, const char*> cases[] = {
      {"land_rocks", "rocks_rock_1"},           {"land_farm", "farm_wheat_1"},
      {"land_red_forest", "red_forest_salt_1"}, {"land_ores", "ores_iron_6"},
      {"land_grove", "grove_tree_1"},           {"grove_rockfall", "grove_hole_3"}};
  // Groups opened by earlier rows stay open, and a later one may only be reachable through them,
  // so mind the order.
  for (const auto& [name, resource] : cases) {
    SCOPED_TRACE(name);
    auto& group = FindObject(name)->Get<LandGroup>();
    const Mineral& mineral = *World().minerals.Find(resource);
    const Vec2 home = map.FindObject("home_start")->position;
    EXPECT_TRUE(CanWalk(home, group.Position()));
    EXPECT_FALSE(CanWalk(home, mineral.aiPos->Position()));

    // Marks coins and items as fully received, so that CheckIfEnough opens the group without any
    // payment.
    group.groupCloudData->coinReceive = group.coinRequire;
    group.groupCloudData->listItemRequire = group.listRequireItems;
    group.CheckIfEnough();
    // Gives the opening time to finish before the path and the resource are looked at.
    session.Wait(1.1);
    EXPECT_TRUE(CanWalk(home, mineral.aiPos->Position()));
    EXPECT_TRUE(mineral.isAppear);
  }
  // Its plot is open by now, but that alone does not make this resource appear.
  EXPECT_FALSE(World().minerals.Find("farm_apple_1")->isAppear);
}

TEST_F(LandTest, TheSignboardTurnsByWhereThePlayerStands) {
  Start({"quest q_l_rocks"});
  RequireContainerFlip& board = *Rocks().requireContainerFlip;
  // The board is flipped where x and y have opposite signs. On the axes, x = 0 counts as left and
  // y = 0 as above, which is why (0, 2) flips and (2, 0) does not.
  const std::pair<Vec2, bool> cases[] = {
      {{2, 2}, false}, {{-2, -2}, false}, {{2, -2}, true}, {{0, 2}, true}, {{2, 0}, false}};
  for (const auto& [offset, isFlipped] : cases) {
    PlayerController::Instance().Object().SetPosition(board.Position() + offset);
    board.Flip();
    EXPECT_EQ(board.flip->Object().IsActiveSelf(), isFlipped) << offset.x << ", " << offset.y;
    EXPECT_NE(board.normal->Object().IsActiveSelf(), isFlipped);
  }
}

TEST_F(LandTest, ATreeFadesWhileThePlayerIsBehindItAndRecoversFromAQuickPass) {
  Start({"quest q_b_market"});
  SceneObject& tree = *FindObject("home_tree_1");
  const Color& color = FindObject("home_tree_1/stage_0")->Get<SpriteRenderer>().color;
  const auto standAt = [&](Vec2 offset, double seconds) {
    PlayerController::Instance().Object().SetPosition(tree.Position() + offset);
    session.Wait(seconds);
  };
  standAt({0, 1.1f}, 0.6);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  standAt({0, -1}, 0.6);
  // Leaves again after 0.2 seconds, a third of the time given to the full fade, so the recovery
  // has to start from a fade that was cut short.
  standAt({0, 1.1f}, 0.2);
  standAt({0, -1}, 0.6);
  EXPECT_FLOAT_EQ(color.a, 1);
}

}  // namespace
}  // namespace game
