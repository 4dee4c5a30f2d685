/*
 * Drives buildings through a running game and reads the outcome from the bag, the saved data and
 * the screen. Start sets up quests, items and save fragments. StandAt then walks the player into a
 * site's trigger zone, where delivery runs by itself, while OpenUpgrade presses the upgrade button
 * and hands back the panel that this adds. Buildings are looked up by id at the point of use, so a
 * lookup still holds after the session restarts. StepSize is tested alone, without a game.
 */
#include "world/buildings/building.h"

#include <gmock/gmock.h>

#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/image.h"
#include "scenes/buildings/cost_board.h"
#include "support/game_test.h"
#include "world/upgrades/building_upgrade_panel.h"
#include "world/world_controller.h"

namespace game {
namespace {

using playtest::FindObject;
using playtest::IsTextVisible;
using testing::ElementsAre;

TEST(StepSizeTest, GrowsByItsFactorAndSaturates) {
  StepSize step;
  std::vector<int> amounts;
  for (int i = 0; i < 10; ++i) amounts.push_back(step.Next(100, StepSize::kFast));
  EXPECT_THAT(amounts, ElementsAre(1, 1, 1, 1, 2, 2, 2, 3, 4, 5));

  // The step keeps growing even when there is nothing to take. After this many calls it must give
  // INT_MAX itself, not a number that has wrapped round.
  for (int i = 0; i < 10'000; ++i) step.Next(0, StepSize::kFast);
  EXPECT_EQ(step.Next(INT_MAX, StepSize::kFast), INT_MAX);
  // A negative amount gives 0 rather than a payment backwards, and 7.5 coins give 7 because steps
  // are whole.
  EXPECT_EQ(step.Next(-3, StepSize::kFast), 0);
  EXPECT_EQ(step.NextCoins(7.5, StepSize::kFast), 7);
  step.Reset();
  EXPECT_EQ(step.Next(100, StepSize::kSlow), 1);
}

class BuildingTest : public GameTest {
 protected:
  static Building& Named(std::string_view id) { return *World().buildings.Find(id); }

  void StandAt(std::string_view id, double seconds) {
    session.Wait(8);
    finger.WalkTo(Named(id).triggerObj->Position());
    session.Wait(seconds);
  }

  static BuildingUpgradePanel& OpenUpgrade(std::string_view id) {
    Named(id).UpgradeBtn();
    // The new panel is taken to be the container's last child, so nothing else may open between
    // the press and this line.
    return PanelManager::Instance().panelContainer->Children().back()->Get<BuildingUpgradePanel>();
  }
};

TEST_F(BuildingTest, ASiteTakesNothingBeforeItsQuest) {
  // The active quest belongs to another building, so the sawmill must leave all 99 + 99 = 198
  // items in the bag.
  Start({"quest q_b_storage", "item Wood 99", "item Rock 99"});
  StandAt("sawmill", 2);
  EXPECT_EQ(Bag().GetCurrentValue(), 198);
  EXPECT_FALSE(FindObject("sawmill/cost"));
}

TEST_F(BuildingTest, AShortBagDeliversWhatItHasAndLeavingStopsTheDelivery) {
  Start({"quest q_b_sawmill", "item Wood 3"});
  const int logs = Named("sawmill").listRequireItems[0].value;
  StandAt("sawmill", 2);
  EXPECT_EQ(Bag().Count(ItemType::Wood), 0);
  EXPECT_TRUE(IsTextVisible(std::to_string(logs - 3)));
  EXPECT_TRUE(IsTextVisible("I need more wood."));

  Bag().AddItem(ItemType::Wood, 20);
  // Long enough for the delivery to begin, too short for it to empty the bag, so walking off cuts
  // it midway.
  session.Wait(0.3);
  finger.WalkTo(Named("sawmill").Position() + Vec2(3, -2));
  const int left = Bag().Count(ItemType::Wood);
  session.Wait(2);
  EXPECT_GT(left, 0);
  EXPECT_EQ(Bag().Count(ItemType::Wood), left);
  // The site holds the first 3 logs and whatever went from the 20: with 12 left, that is 23 - 12 =
  // 11.
  EXPECT_EQ(Named("sawmill").buildingData->listItemRequire[0].value, 23 - left);
}

// The save has a wood row far above the cost and no rock row. The site can only finish if the
// missing row is added and paid from the bag, and the surplus wood must not come back.
TEST_F(BuildingTest, RowsSavedUnderAnOlderCostArePaddedAndNeverPaidBack) {
  Start({"quest q_b_sawmill", "item Rock 99",
         R"({"playerStorage": {"buildings": [
           {"id": "sawmill", "listItemRequire": [{"type": "Wood", "value": 999}]}]}})"});
  StandAt("sawmill", 3);
  EXPECT_TRUE(Named("sawmill").IsBuilt());
  EXPECT_TRUE(SavedPlayer().IsQuestComplete("q_b_sawmill"));
  EXPECT_EQ(Bag().Count(ItemType::Rock), 99 - Named("sawmill").listRequireItems[1].value);
  EXPECT_LE(Bag().Count(ItemType::Wood), 2);
}

TEST_F(BuildingTest, ARequirementOfNothingShowsAsFull) {
  Start({"quest q_b_sawmill"});
  RequireContainer& board = AddCostBoard(World().Object(), "board", {0, 0});
  // Nothing of 0 wood counts as complete, where a plain division would be 0 / 0. For coins, 10 of
  // 40 gives 0.25.
  board.SetupRequireContainer({{ItemType::Wood, 0}, {ItemType::Rock, 8}}, {}, 40, 10);
  EXPECT_EQ(board.listItemRequire[0]->fill->fillAmount, 1);
  EXPECT_TRUE(board.listItemRequire[0]->vtick->Object().IsActiveSelf());
  EXPECT_EQ(board.listItemRequire[1]->fill->fillAmount, 0);
  EXPECT_EQ(board.listItemRequireCoin[0]->fill->fillAmount, 0.25f);
}

TEST_F(BuildingTest, UpgradesFollowTheirFamilysPriceAndCapacity) {
  struct Case {
    const char* id;
    int level;
    double price;
    double capacity;
  };
  Start({"quest q_b_sawmill"});
  // Factories fit 150 × (level + 1) coins and 12 + 2 × level places, mines 200 × level + 100 and
  // 20 + 10 × level, both with the price held at 50,000. Level 333 would cost 50,100 and level 250
  // as well, so those rows sit just past the limit.
  for (const Case& c : {Case{"bread_factory", 0, 150, 12},
                        {"weaving_factory", 332, 49'950, 676},
                        {"stone_workshop", 333, 50'000, 678},
                        {"gold_mine", 1, 300, 30},
                        {"sawmill", 249, 49'900, 2510},
                        {"iron_mine", 250, 50'000, 2520},
                        {"storage_house", 1, 300, 65}}) {
    Named(c.id).buildingData->level = c.level;
    BuildingUpgradePanel& panel = OpenUpgrade(c.id);
    EXPECT_EQ(panel.GetPrice(), c.price) << c.id;
    EXPECT_EQ(panel.GetStat(c.level), c.capacity) << c.id;
  }
}

TEST_F(BuildingTest, UpgradingTheStorageHouseDressesItAndReportsItsQuests) {
  Start({"quest q_u_storage_2", "built storage_house", "coins 900"});
  BuildingUpgradePanel& panel = OpenUpgrade("storage_house");
  panel.UpgradeBtn();
  EXPECT_TRUE(SavedPlayer().IsQuestComplete("q_u_storage_2"));
  panel.UpgradeBtn();
  EXPECT_FALSE(SavedPlayer().IsQuestComplete("q_u_storage_4"));
  panel.UpgradeBtn();
  EXPECT_TRUE(SavedPlayer().IsQuestComplete("q_u_storage_4"));
  // The 900 coins cover exactly three upgrades, so a wrong price at any of them leaves a remainder
  // or blocks the last one.
  EXPECT_EQ(Data().Coin(), 0);
  EXPECT_THAT(Named("storage_house").anim->skeleton->Skins(), ElementsAre("3"));
}

TEST_F(BuildingTest, GemsBuyTheLevelAlsoWhenItsWindowHasClosed) {
  Start({"quest q_u_sawmill_2", "built sawmill", "coins 99", "gems 5"});
  session.Wait(8);
  BuildingUpgradePanel& panel = OpenUpgrade("sawmill");
  panel.UpgradeBtn();
  // 99 coins fall short, so the press changes no level and leads to the gem offer instead.
  EXPECT_EQ(Named("sawmill").buildingData->level, 0);
  // The offer must finish the purchase without this panel. The reference is dead from here on.
  panel.Object().Destroy();
  session.Wait(1);
  finger.Tap("PanelGemSuggest/confirm");

  // The new session reads its state from the save, which proves that the purchase was stored. The
  // 99 coins are gone and one gem made up the difference.
  session.Kill();
  session.Start();
  EXPECT_EQ(Named("sawmill").buildingData->level, 1);
  EXPECT_TRUE(SavedPlayer().IsQuestComplete("q_u_sawmill_2"));
  EXPECT_EQ(Data().Coin(), 0);
  EXPECT_EQ(Data().Gem(), 4);
}

}  // namespace
}  // namespace game
