#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A hollow island with a wall across it, whose one gap has a gate.
class NavigationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn([this](SceneObject& world) {
      grid = world.Add<NavGrid>(Rect{{-12, -12}, {12, 12}}, 0.25f, 0.4f);
      world.Add<Collider>(Shape::Loop({{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}));
      world.Add<Collider>(Shape::Chain({{0, -8}, {0, 5}}));
      gate = world.Add<Collider>(Shape::Box({1, 3}, {0, 6.5f}));
      SceneObject& walker = world.AddChild("walker", {-4, 0});
      walker.Add<Collider>(Shape::Circle(0.3f));
      agent = walker.Add<NavAgent>();
    });
    agent->maxSpeed = 5;
  }

  void OpenGate() { gate->SetEnabled(false); }

  bool Arrives() {
    return RunUntil([this] {
      EXPECT_FALSE(Physics::IsBlocked(agent->Position(), 0.2f));
      return agent->HasReachedDestination();
    });
  }

  Ref<NavGrid> grid;
  Ref<Collider> gate;
  Ref<NavAgent> agent;
};

TEST_F(NavigationTest, APathIsPulledTightAroundAWall) {
  OpenGate();
  Vec2 last{-4, 0};
  float length = 0;
  const std::vector<Vec2> path = grid->FindPath(last, {4, 0});
  for (const Vec2 corner : path) length += Distance(std::exchange(last, corner), corner);
  EXPECT_EQ(last, Vec2(4, 0));
  EXPECT_LE(path.size(), 4u);
  EXPECT_NEAR(length, 13.8, 0.5);
}

TEST_F(NavigationTest, BlockedEndsGiveWayToTheNearestReachablePlace) {
  EXPECT_LT(Distance(grid->FindPath({-4, 0}, {-30, 2}).back(), {-7.5f, 2}), 0.3);
  EXPECT_EQ(grid->FindPath({-0.1f, 0}, {-4, 0}).back(), Vec2(-4, 0));
  EXPECT_TRUE(grid->IsWalkable(agent->Position())) << "a character is no obstacle";
  EXPECT_TRUE(NavGrid(gate->Bounds(), 0.5f, 0.4f).FindPath({0, 6}, {0, 7}).empty());
}

TEST_F(NavigationTest, TheGridFollowsAnObstacleThatIsSwitchedOffAndOnAgain) {
  const Vec2 gap = gate->Bounds().Centre();
  EXPECT_FALSE(grid->IsWalkable(gap));
  OpenGate();
  EXPECT_TRUE(grid->IsWalkable(gap));
  gate->SetEnabled(true);
  EXPECT_FALSE(grid->IsWalkable(gap));
  EXPECT_GT(Distance(grid->FindPath({-4, 0}, {4, 0}).back(), {4, 0}), 1);
}

// The grid relabels only about what has changed and goes on with its last search, so it must still
// agree with a grid that is new: where the two can take a walker, and how far, is the same.
using NavGridTest = EngineTest;

float PathLength(Vec2 from, const std::vector<Vec2>& corners) {
  float length = 0;
  for (const Vec2 corner : corners) length += Distance(std::exchange(from, corner), corner);
  return length;
}

TEST_F(NavGridTest, RegionsFollowObstaclesThatComeAndGo) {
  constexpr Rect kArea{{0, 0}, {10, 10}};
  constexpr float kCell = 0.5f;
  constexpr float kRadius = 0.3f;
  constexpr int kRows = 6;
  constexpr int kSwitches = 150;
  constexpr int kPairs = 60;
  // Either search may take another of the ways that are nearly as short.
  constexpr float kLengthSlack = 0.5f;
  Dice dice(3);
  std::vector<Ref<Collider>> posts;
  Ref<NavGrid> grid;
  Spawn([&](SceneObject& world) {
    grid = world.Add<NavGrid>(kArea, kCell, kRadius);
    // Close enough that posts, and boxes of them, wall off pockets and cut ways in two.
    for (int row = 0; row < kRows * kRows; ++row) {
      const Vec2 place = Vec2(row % kRows, row / kRows) * 1.6f + 1.2f;
      posts.push_back(world.Add<Collider>(Shape::Box({0.9f, 0.9f}, place)));
      posts.back()->SetEnabled(dice.Range(0, 2) == 0);
    }
  });
  const auto anyPoint = [&] { return Vec2(dice.Range(0.f, 10.f), dice.Range(0.f, 10.f)); };
  for (int i = 0; i < kSwitches; ++i) {
    Collider& post = *posts[dice.Range(0, static_cast<int>(posts.size()))];
    post.SetEnabled(!post.IsEnabled());
    NavGrid fresh(kArea, kCell, kRadius);
    // Many starts to one goal, as a walker who strays from his way asks.
    const Vec2 to = anyPoint();
    for (int pair = 0; pair < kPairs; ++pair) {
      const Vec2 from = anyPoint();
      const std::string where = fmt::format("after {} switches, from ({}, {}) to ({}, {})", i + 1,
                                            from.x, from.y, to.x, to.y);
      ASSERT_EQ(grid->NearestReachable(from, to), fresh.NearestReachable(from, to)) << where;
      const std::vector<Vec2> path = grid->FindPath(from, to);
      const std::vector<Vec2> freshPath = fresh.FindPath(from, to);
      ASSERT_EQ(path.back(), freshPath.back()) << where;
      EXPECT_NEAR(PathLength(from, path), PathLength(from, freshPath), kLengthSlack) << where;
    }
  }
}

TEST_F(NavigationTest, AnAgentWaitsAtAWallAndGoesOnWhenTheGridOpens) {
  agent->SetDestination({4, 0});
  ASSERT_TRUE(Arrives());
  EXPECT_NEAR(agent->Position().x, -0.7, 0.3);

  OpenGate();
  RunFrames();
  EXPECT_NEAR(Length(agent->DesiredVelocity()), 5, 0.1);
  ASSERT_TRUE(Arrives());
  EXPECT_NEAR(Distance(agent->Position(), {4, 0}), agent->endDistance, 0.01);
}

TEST_F(NavigationTest, AnAgentFollowsItsTargetUntilThatIsGone) {
  OpenGate();
  SceneObject& target = Scenes::Active().AddChild("target", {-6, 0});
  agent->SetTarget(&target);
  ASSERT_TRUE(Arrives());
  target.SetPosition({6, -6});
  EXPECT_FALSE(agent->HasReachedDestination());
  ASSERT_TRUE(Arrives());
  EXPECT_LT(Distance(agent->Position(), target.Position()), 0.3);

  target.SetPosition({6, 6});
  target.Destroy();
  RunFrames(2);
  EXPECT_FALSE(agent->HasReachedDestination());
  EXPECT_EQ(agent->DesiredVelocity(), Vec2(0));
}

}  // namespace
}  // namespace engine
