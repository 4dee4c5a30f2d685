#include <gmock/gmock.h>

#include <set>

#include "core/timing/constant.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "player/resources/mineral_big.h"
#include "support/game_test.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// Longer than any resource takes to grow back.
constexpr double kRegrowthSeconds = 50;

class PathsTest : public GameTest {
 protected:
  /// The resources that block the way while they stand.
  static std::vector<MineralBig*> Solids() {
    std::vector<MineralBig*> solids;
    for (Mineral* mineral : World().minerals.All()) {
      auto* solid = dynamic_cast<MineralBig*>(mineral);
      if (solid && solid->obstacle) solids.push_back(solid);
    }
    return solids;
  }

  /// Brings every solid resource down at once, and lets the grid take in the bare world, as its
  /// first scan does when the resources are down before anyone has asked it anything.
  static void FellAndScan(const std::vector<MineralBig*>& solids) {
    for (MineralBig* solid : solids) {
      solid->mineralData->hp = 0;
      solid->mineralData->timeReset = ToStamp(Time::Now());
      solid->SetupMineral();
    }
    NavGrid::Current()->Scan();
    for (MineralBig* solid : solids) {
      ASSERT_TRUE(NavGrid::Current()->IsWalkable(solid->obstacle->Position()))
          << solid->Object().name;
    }
  }

  static std::vector<std::string> WalkableTrunks(const std::vector<MineralBig*>& solids) {
    std::vector<std::string> walkable;
    for (const MineralBig* solid : solids) {
      const Vec2 trunk = solid->obstacle->Position();
      if (solid->IsStanding() && NavGrid::Current()->IsWalkable(trunk)) {
        walkable.push_back(solid->Object().name);
      }
    }
    return walkable;
  }
};

TEST_F(PathsTest, ResourcesThatGrowBackBlockThePathsAgain) {
  StartWithEverythingOpen();
  const std::vector<MineralBig*> solids = Solids();
  ASSERT_GT(solids.size(), 100u);
  FellAndScan(solids);
  session.Wait(kRegrowthSeconds);

  EXPECT_EQ(std::ranges::count_if(solids, &MineralBig::IsStanding), std::ssize(solids));
  EXPECT_THAT(WalkableTrunks(solids), testing::IsEmpty());
}

TEST_F(PathsTest, VillagersWalkAroundResourcesThatHaveGrownBack) {
  constexpr double kWatchSeconds = 120;
  // Less than any trunk, so that only walking through one counts, not brushing past it.
  constexpr float kInside = 0.05f;
  StartWithEverythingOpen();
  FellAndScan(Solids());
  session.Wait(kRegrowthSeconds);
  const std::vector<AIWorker*> workers = World().aiWorkers.All();
  const std::vector<MineralSelection>& selections = Saved().playerStorage.mineralSelections;
  ASSERT_FALSE(workers.empty());
  for (std::size_t i = 0; i < workers.size(); ++i) {
    const MineralSelection& selection = selections.at(i % selections.size());
    workers[i]->SelectMinerals(selection);
    workers[i]->Assign(selection.itemType);
  }

  std::set<std::string> throughTrunks;
  session.onFrame.AddListener(*workers.front(), [&] {
    for (const AIWorker* worker : workers) {
      if (Physics::IsBlocked(worker->Position(), kInside)) {
        throughTrunks.insert(fmt::format("{} at ({:.1f}, {:.1f})", worker->Object().name,
                                         worker->Position().x, worker->Position().y));
      }
    }
  });
  session.Wait(kWatchSeconds);
  session.onFrame.RemoveAllListeners();
  EXPECT_THAT(throughTrunks, testing::IsEmpty());
}

TEST_F(PathsTest, AWalkThatGetsNoNearerEnds) {
  // A walk of a few steps that takes longer is going round in circles.
  constexpr double kGivingUp = 10;
  constexpr double kPatience = 60;
  Start({"quest q_b_market", "tool axe"});
  session.Wait(8);
  const Vec2 start = playtest::PlayerPosition();
  SceneObject& trunk = Scenes::Active().Instantiate("trunk", [&](SceneObject& made) {
    made.SetPosition(start + Vec2(0, -4));
    made.Add<Collider>(Shape::Circle(0.5f));
  });
  ASSERT_FALSE(NavGrid::Current()->IsWalkable(trunk.Position()));
  // Moved, it stands where the grid does not know of it, as a trunk that grew back once did.
  trunk.SetPosition(start + Vec2(3, 0));
  ASSERT_TRUE(NavGrid::Current()->IsWalkable(trunk.Position()));

  const double began = session.PlayedSeconds();
  const bool hasArrived = finger.TryWalkTo(trunk.Position(), playtest::Finger::kArrived, [&] {
    return session.PlayedSeconds() > began + kPatience;
  });
  EXPECT_FALSE(hasArrived);
  EXPECT_LT(session.PlayedSeconds() - began, kGivingUp);
}

TEST_F(PathsTest, APlayerGetsOutOfAPocketThatTheGridTakesForShut) {
  // Between iron rocks, with gaps that the player fits through and the grid's cells do not. A
  // player who was mining there was shut in once the rocks around him had grown back.
  constexpr Vec2 kPocket{30.91f, 85.8f};
  // A pad that the campaign could then never step onto.
  constexpr Vec2 kOut{49, 98.2f};
  Start({"quest q_c_ironore", "land land_rocks", "land land_farm", "land land_red_forest",
         "land land_ores"});
  session.Wait(8);
  finger.Tap("DailyRewardWindow/close");
  PlayerController::Instance().Object().SetPosition(kPocket);
  // Till the camera has caught up and the joystick is free.
  session.Wait(2);
  ASSERT_GT(Distance(NavGrid::Current()->FindPath(kPocket, kOut).back(), kOut), 3);
  finger.WalkTo(kOut);
}

}  // namespace
}  // namespace game
