/*
 * Grows dungeons in a running game session and checks their layout, the locking of rooms, the
 * boss's rewards, healing, chests and leftover objects. The growth helpers seed Random, load the
 * dungeon scene and step once; a test then waits for MapManager to be ready or first changes how
 * it grows. After that the tests drive the player or call game objects directly, and read the
 * outcome from the rooms, the scene or the saved player. The portal tests share a geometry helper
 * that can be built only once a boss has been beaten.
 */
#include <gmock/gmock.h>

#include <set>

#include "combat/dungeon/chest_dungeon.h"
#include "combat/dungeon/gate.h"
#include "combat/dungeon/heal_tree.h"
#include "combat/dungeon/map_manager.h"
#include "combat/dungeon/obstacle_update.h"
#include "combat/enemies/bull_axe_boss.h"
#include "core/flow/game_manager.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "player/player_controller.h"
#include "playtest/delver.h"
#include "quests/chest/chest.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::FindObjects;

class DungeonTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_e_dungeonEnd", "tool sword", "land land_farm",
           R"({"playerData": {"equipmentWear": [{"id": "wp1"}]}})"});
  }

  void SwitchTo(const char* scene) {
    SceneController::Instance().LoadScene(scene);
    // One step runs before the wait, so that readiness is first asked after a frame has passed
    // since the load.
    session.Step();
    session.WaitUntil(playtest::Session::IsLevelReady, scene);
  }

  /// Loads a dungeon and stops before its growth has got anywhere.
  MapManager& BeginGrowth(int seed) {
    // The seed has to be set before the scene loads, so that growth starts from a known point in
    // the random sequence.
    Random::Seed(seed);
    Scenes::LoadAlone(kDungeonScene);
    session.Step();
    return MapManager::Instance();
  }

  // Runs growth to its end. Tests that must change templates or rooms on the way call BeginGrowth
  // and do the waiting themselves.
  MapManager& Grow(int seed) {
    MapManager& map = BeginGrowth(seed);
    session.WaitUntil([&map] { return map.IsReady(); }, "the dungeon");
    return map;
  }

  /// Grows a dungeon with `bossRoom` as its last room, and beats its boss.
  const Room& BeatBossIn(const Template& bossRoom) {
    MapManager& map = BeginGrowth(1);
    // Growth is still under way here, so the list can be swapped before the last room is chosen
    // from it. With a single entry the choice is certain.
    map.bossRoomTemplates = {bossRoom};
    session.WaitUntil([&map] { return map.IsReady(); }, "the dungeon");
    const Room& room = *map.rooms.back();
    // Nobody walks into the room, so the boss is woken by hand, killed with one huge blow, and the
    // clear check is requested by message.
    room.enemies.front()->Object().SetActive(true);
    room.enemies.front()->TakeDamage({.damage = 1e6f});
    Send(KyrMessageType::OnCheckClearRoom);
    return room;
  }

  /// What a beaten boss leaves, and whether a way to the chest passes the portal.
  struct BossRoomRewards {
    // The reach already includes the player's radius, so the player can be treated as a point in
    // these checks.
    bool IsInPortal(Vec2 point) const { return Distance(point, portal) <= reach; }
    bool IsCrossedStraightFrom(Vec2 start) const { return IsCrossed(start, chest); }
    // Tests the path leg by leg. The exchange hands over the old corner and stores the next one,
    // so a path A, B, C from S is checked as S-A, A-B, B-C. An empty path counts as not crossed.
    bool IsCrossedByTheGridFrom(Vec2 start) const {
      Vec2 corner = start;
      for (const Vec2 next : NavGrid::Current()->FindPath(start, chest)) {
        if (IsCrossed(std::exchange(corner, next), next)) return true;
      }
      return false;
    }
    bool IsCrossed(Vec2 from, Vec2 to) const {
      const Vec2 way = to - from;
      // Share is how far along the segment the point nearest to the portal lies, clamped so that
      // it stays between the ends. From (0, 0) to (4, 0) with the portal at (1, 2) it is 4 / 16 =
      // 0.25, which gives the point (1, 0) at distance 2. A segment without length uses its start
      // and avoids a division by zero.
      const float share =
          SqrLength(way) > 0 ? Clamp01(Dot(portal - from, way) / SqrLength(way)) : 0;
      return IsInPortal(Lerp(from, to, share));
    }

    // These initializers search the scene during construction, and front() needs a match, so the
    // portal and the chest must already exist.
    Vec2 portal = FindObjects("portal").front()->Position();
    Vec2 chest = FindObjects("Props/Chest").front()->Position();
    // Where the portal takes whoever walks by.
    float reach = FindObjects("portal").front()->Get<Collider>().GetShape().radius +
                  PlayerController::Instance().Object().Get<Collider>().GetShape().radius;
  };

  // Counts gates whose near obstacle is active. Doors that stay walled up count as well as those
  // shut for a fight, so tests compare the number with an earlier one.
  static int ShutGates(const Room& room) {
    return std::ranges::count_if(room.gates, [](const Ref<Gate>& gate) {
      return gate->nearSide.obstacle->Object().IsActive();
    });
  }

  playtest::Delver delver{session, finger};
};

// Tries 500 seeds and stops at the first broken layout; the trace names its seed.
TEST_F(DungeonTest, EverySeedGrowsNineSeparateRoomsThatCanBeWalkedWithABossInTheLast) {
  for (int seed = 0; seed < 500; ++seed) {
    SCOPED_TRACE(seed);
    const MapManager& map = Grow(seed);
    ASSERT_EQ(map.rooms.size(), 9u);
    ASSERT_EQ(map.roomContainer->Children().size(), 9u);
    for (const Ref<Room>& room : map.rooms) {
      for (const Ref<Room>& other : map.rooms) {
        // A room overlaps itself, so that pair is let through.
        ASSERT_TRUE(room == other || !room->Bounds().Overlaps(other->Bounds()));
      }
      // The starting room has no enemies and each other room has some.
      ASSERT_EQ(room->enemies.empty(), room == map.rooms.front());
      for (const Ref<Enemy>& enemy : room->enemies) {
        const Vec2 goal = enemy->Position();
        // The path may end a little short of the enemy, so its last point has to come within half
        // a unit rather than match.
        const Vec2 end = NavGrid::Current()->FindPath(playtest::PlayerPosition(), goal).back();
        ASSERT_LT(Distance(end, goal), 0.5f) << enemy->Object().Path();
      }
      for (const Ref<Chest>& chest : room->chests) {
        const Vec2 goal = chest->Position();
        // NearestReachable gives back the goal itself when the player can get there, hence the
        // exact comparison.
        ASSERT_EQ(NavGrid::Current()->NearestReachable(playtest::PlayerPosition(), goal), goal)
            << chest->Object().Path();
      }
    }
    const Room& last = *map.rooms.back();
    ASSERT_TRUE(last.enemies.front()->Object().Find<BullAxeBoss>());
    ASSERT_EQ(last.previousRoomLink->healTrees.size(), 1u);
    ASSERT_EQ(map.rooms[2]->healTrees.size(), 1u);
    // The fifth room holds two chests unless it is the one before the boss, which has a heal tree
    // and no chests.
    ASSERT_EQ(map.rooms[4]->chests.size(), last.previousRoomLink == map.rooms[4] ? 0u : 2u);
  }
}

TEST_F(DungeonTest, GrowthThatRunsOutOfGatesStartsAgain) {
  MapManager& map = BeginGrowth(1);
  session.WaitUntil([&map] { return map.rooms.size() == 3; }, "three rooms");
  // This reference turns false when its room is destroyed, which shows that growth has thrown its
  // rooms away and begun again.
  const Ref<Room> early = map.rooms[1];
  session.WaitUntil(
      [&] {
        // The condition also does the sabotage: at each check it marks all rooms but the first as
        // done, including those added since the last check, so growth finds nowhere to continue.
        for (std::size_t i = 1; i < map.rooms.size(); ++i) map.rooms[i]->isDone = true;
        return !early;
      },
      "a new start");
  session.WaitUntil([&map] { return map.IsReady(); }, "the dungeon");
  // Rooms left over from the abandoned attempt would raise this number above nine.
  EXPECT_EQ(map.roomContainer->Children().size(), 9u);
  // A gate of the first room that was still open from the abandoned attempt would lower this
  // count.
  EXPECT_EQ(ShutGates(*map.rooms.front()), 3);
}

TEST_F(DungeonTest, GrowthThatNeverSucceedsReturnsToTheWorld) {
  MapManager& map = BeginGrowth(1);
  // The capture copies the original builder before the assignment replaces the list. The wrapper
  // builds the room as usual and then fails its validation, so no attempt can be completed.
  map.bossRoomTemplates = {[build = map.bossRoomTemplates.front()](SceneObject& object) {
    build(object);
    object.Get<Room>().passValidate = false;
  }};
  session.WaitUntil([] { return Scenes::ActiveName() == kWorldScene; }, "the world");
}

TEST_F(DungeonTest, ARoomLocksUntilItsEnemiesAreDeadButNeverWithoutAny) {
  const MapManager& map = Grow(1);
  const Room& first = *map.rooms[1];
  // Doors without a neighbour are shut from the start. If one is, the count goes from 1 to 4
  // during the fight and back to 1, not to 0.
  const int walled = ShutGates(first);
  delver.WalkInto(first);
  EXPECT_EQ(ShutGates(first), 4);
  delver.Fight();
  EXPECT_EQ(ShutGates(first), walled);

  Room& second = *map.rooms[2];
  // With its enemies removed before the player enters, the room has nothing to wait for and must
  // leave its gates as they were.
  second.enemies.clear();
  const int before = ShutGates(second);
  finger.WalkTo(second.Position() + Vec2(0, 2));
  EXPECT_EQ(ShutGates(second), before);
}

TEST_F(DungeonTest, TheBossLeavesOnePortalAndOneChest) {
  const Room& last = *Grow(1).rooms.back();
  last.enemies.front()->Object().SetActive(true);
  // The second blow lands on a boss that is already beaten and must not produce a second set of
  // rewards.
  for (int hit = 0; hit < 2; ++hit) last.enemies.front()->TakeDamage({.damage = 1e6f});
  Send(KyrMessageType::OnCheckClearRoom);
  EXPECT_EQ(FindObjects("portal").size(), 1u);
  EXPECT_EQ(FindObjects("Props/Chest").size(), 1u);
  EXPECT_TRUE(SavedPlayer().IsQuestComplete("q_e_dungeonEnd"));
}

TEST_F(DungeonTest, NoWayFromADoorOfABossRoomToItsChestCrossesThePortal) {
  // The list is copied, because BeatBossIn loads another dungeon and replaces the list in its map.
  const std::vector<Template> bossRooms = BeginGrowth(1).bossRoomTemplates;
  for (const Template& bossRoom : bossRooms) {
    const Room& room = BeatBossIn(bossRoom);
    // Has to be built after the boss is beaten and anew for each room, since it reads the
    // positions once.
    const BossRoomRewards rewards;
    for (const Ref<Gate>& gate : room.gates) {
      SCOPED_TRACE(room.interior->name + " from " + gate->Object().name);
      // A step inside the door, which may be shut.
      const Vec2 door = gate->nearSide.obstacle->Object().Position();
      // With the door at (0, 6) and the chest at (0, 0) the walk starts at (0, 4.5).
      const Vec2 start = door + 1.5f * Normalized(rewards.chest - door);
      EXPECT_FALSE(rewards.IsCrossedStraightFrom(start)) << "straight";
      EXPECT_FALSE(rewards.IsCrossedByTheGridFrom(start)) << "by the grid";
    }
  }
}

TEST_F(DungeonTest, NoWayFromTheFloorOfABossRoomToItsChestCrossesThePortal) {
  constexpr float kSpacing = 0.25f;
  const std::vector<Template> bossRooms = BeginGrowth(1).bossRoomTemplates;
  for (const Template& bossRoom : bossRooms) {
    const Room& room = BeatBossIn(bossRoom);
    const BossRoomRewards rewards;
    NavGrid& grid = *NavGrid::Current();
    const Rect area = room.Bounds();
    int floor = 0;
    std::vector<std::string> straight;
    std::vector<std::string> byTheGrid;
    // Samples the middle of each square of the spacing: from 0 to 1 these are 0.125, 0.375, 0.625
    // and 0.875.
    for (float x = area.min.x + kSpacing / 2; x < area.max.x; x += kSpacing) {
      for (float y = area.min.y + kSpacing / 2; y < area.max.y; y += kSpacing) {
        // Free floor, from which the chest can be reached, outside the portal.
        const Vec2 start{x, y};
        // The search runs from the chest, so a point that comes back unchanged is both free and
        // connected to it. Points inside the portal are left out, as any way from them would count
        // as crossing.
        if (grid.NearestReachable(rewards.chest, start) != start || rewards.IsInPortal(start))
          continue;
        ++floor;
        const std::string place = fmt::format("({:.2f}, {:.2f})", x, y);
        if (rewards.IsCrossedStraightFrom(start)) straight.push_back(place);
        if (rewards.IsCrossedByTheGridFrom(start)) byTheGrid.push_back(place);
      }
    }
    SCOPED_TRACE(room.interior->name);
    // Guards against an empty success: without sampled floor both lists would be empty too.
    EXPECT_GT(floor, 500);
    // Places are gathered first, so that a failure prints all of them for the room at once.
    EXPECT_THAT(straight, testing::IsEmpty());
    EXPECT_THAT(byTheGrid, testing::IsEmpty());
  }
}

TEST_F(DungeonTest, ABossChestThatIsOpeningWhenTheDungeonEndsStillPays) {
  const Room& last = *Grow(1).rooms.back();
  last.enemies.front()->Object().SetActive(true);
  last.enemies.front()->TakeDamage({.damage = 1e6f});
  Send(KyrMessageType::OnCheckClearRoom);
  Chest& chest = FindObjects("Props/Chest").front()->Get<Chest>();
  // The expected totals are worked out before the switch, because the chest belongs to the scene
  // that is about to be left.
  const double coins = Data().Coin() + chest.chestData->coinValue;
  const std::size_t pieces =
      SavedPlayer().equipmentInBag.size() + chest.chestData->equipments.size();
  // Only starts the opening; the scene changes at once, so the reward has to be paid without the
  // animation finishing.
  chest.PlayAnimOpen();
  SwitchTo(kWorldScene);
  EXPECT_EQ(Data().Coin(), coins);
  EXPECT_EQ(SavedPlayer().equipmentInBag.size(), pieces);
}

TEST_F(DungeonTest, TheHealTreeHealsOnceAndLosesProgressWhenLeft) {
  HealTree& tree = *Grow(1).rooms[2]->healTrees.front();
  MapManager::Instance().rooms[2]->enemies.clear();
  SceneObject& player = PlayerController::Instance().Object();
  // Drops the player to 10 hit points, stands them below the tree for the given time, then moves
  // them off. The two steps let the tree notice the departure before the next stay. Returns
  // whether health is full.
  const auto stay = [&](double seconds) {
    SavedPlayer().hp = 10;
    player.SetPosition(tree.Position() + Vec2(0, -1));
    session.Wait(seconds);
    player.SetPosition({0, 0});
    session.Step(2);
    return SavedPlayer().hp == PlayerController::Instance().maxhp;
  };
  EXPECT_FALSE(stay(tree.timeDelay - 0.1));
  // If progress were kept, this second short stay would heal: with a delay of 1 second, 0.9 + 0.9
  // is well past it.
  EXPECT_FALSE(stay(tree.timeDelay - 0.1));
  EXPECT_TRUE(stay(tree.timeDelay + 0.1));
  // Long enough to heal, but the tree has already been used.
  EXPECT_FALSE(stay(tree.timeDelay + 0.1));
}

TEST_F(DungeonTest, ASteadyPlayerWinsWithoutReviving) {
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Experience and health are reset, so that one run neither helps nor harms the next.
    SavedPlayer().currentExp = 0;
    SavedPlayer().hp = SavedPlayer().GetPlayerAttribute().hp;
    Grow(seed);
    playtest::Delver run(session, finger);
    run.ClearRooms();
    run.BeatBoss();
    EXPECT_GT(run.LowestHealth(), 0.2f);
  }
}

TEST_F(DungeonTest, ThirtySwitchesLeaveTheNumberOfObjectsLevel) {
  std::vector<int> counts;
  // Fifteen visits with two switches each make the thirty.
  for (int visit = 0; visit < 15; ++visit) {
    SwitchTo(kDungeonScene);
    session.WaitUntil([] { return MapManager::Instance().IsReady(); }, "the dungeon");
    // Leaving in the middle of a fight strands projectiles and popups.
    delver.WalkInto(*MapManager::Instance().rooms[1]);
    session.Wait(2);
    SwitchTo(kWorldScene);
    session.Wait(5);
    // Health is refilled so that damage does not add up over the visits and end in a defeat.
    SavedPlayer().hp = PlayerController::Instance().maxhp;
    counts.push_back(Scenes::LiveObjectCount());
  }
  // The first three visits set the limit, which leaves room for objects that are created once and
  // then kept. Growth with each visit would push the last count beyond it.
  EXPECT_LE(counts.back(), *std::max_element(counts.begin(), counts.begin() + 3));
}

TEST_F(DungeonTest, ARollPicksGroupsFromItsBand) {
  struct Case {
    int roll, first, last;
  };
  // The cases sit on the edges of the bands: rolls up to 39 give groups 0 to 6, 40 gives 7 to 13,
  // 41 to 70 give 14 to 19, and 71 gives group 0 alone.
  for (const auto [roll, first, last] :
       {Case{0, 0, 6}, {39, 0, 6}, {40, 7, 13}, {41, 14, 19}, {70, 14, 19}, {71, 0, 0}}) {
    std::set<int> picked;
    // The set is ordered, so its ends are the lowest and highest group. If seven groups are
    // equally likely, 200 draws miss a given one with a chance of (6/7)^200, which is practically
    // nil.
    for (int i = 0; i < 200; ++i) picked.insert(PickGroupIndex(roll));
    EXPECT_EQ(*picked.begin(), first) << roll;
    EXPECT_EQ(*picked.rbegin(), last) << roll;
  }
}

TEST_F(DungeonTest, AChestOfTheDungeonAddsItsExtrasByChance) {
  struct Case {
    int rateHp, rateBlueprint, hpValue;
    std::set<std::size_t> blueprintCounts;
  };
  // Rates of 0 and 100 make the outcome certain. Only the number of blueprints still varies, and
  // 50 chests must show both 1 and 2.
  for (const auto& [rateHp, rateBlueprint, hpValue, blueprintCounts] :
       {Case{0, 0, 0, {0}}, {100, 0, 1, {0}}, {0, 100, 0, {1, 2}}}) {
    std::set<std::size_t> counts;
    for (int i = 0; i < 50; ++i) {
      auto& chest = Scenes::Active().AddChild("chest").Add<ChestDungeon>();
      chest.rateHp = rateHp;
      chest.rateBlueprint = rateBlueprint;
      chest.SetupChest();
      EXPECT_EQ(chest.chestData->hpValue, hpValue);
      counts.insert(chest.chestData->blueprints.size());
      chest.Object().Destroy();
    }
    EXPECT_EQ(counts, blueprintCounts) << rateHp << " " << rateBlueprint;
  }
}

}  // namespace
}  // namespace game
