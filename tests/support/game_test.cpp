/*
 * Runs the real game through one playtest session and gives tests shared ways to start it, move
 * the hero and ask what is drawn or stands in his way. SetUp must point the session at the sandbox
 * folder before a Start method runs, since givens are applied and the game started from there.
 * Walks and window handling share the one finger, and both read a time scale of zero as the game
 * being held.
 */
#include "support/game_test.h"

#include "core/ui/ui_window.h"
#include "engine/animation/skeleton.h"
#include "engine/base/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/storage/file_writer.h"
#include "player/player_controller.h"
#include "playtest/fixture.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// Longer than an advert plays.
constexpr double kAdvertSeconds = 6;

}  // namespace

Vec2 Heading(int turn, int turns) {
  // Turn 1 of 4 gives an angle of kPi / 2, so roughly (0, 1), straight up; `turns` must not be
  // zero.
  const float angle = 2 * kPi * static_cast<float>(turn) / turns;
  return {std::cos(angle), std::sin(angle)};
}

void GameTest::SetUp() {
  SandboxTest::SetUp();
  session.options.dataFolder = Folder();
}

void GameTest::TearDown() {
  // The session ends before the sandbox beneath it is torn down, the reverse of the order in
  // SetUp.
  session.Kill();
  SandboxTest::TearDown();
}

void GameTest::Start(std::initializer_list<std::string_view> givens) {
  for (const std::string_view given : givens) playtest::Give(session, given);
  session.Start();
  // What the start saved is on the disk before a test looks at the files or changes them.
  Service<FileWriter>().Flush();
}

void GameTest::StartSettled(std::initializer_list<std::string_view> givens, double seconds) {
  Start(givens);
  session.Wait(seconds);
  CloseLoginReward();
}

void GameTest::StartWithEverythingOpen() {
  Start({"quest end", "land land_rocks", "land land_farm", "land land_red_forest", "land land_ores",
         "land land_grove"});
  session.Wait(3);
}

void GameTest::FinishEveryBuilding() {
  for (Building* building : World().buildings.All()) {
    building->buildingData->listItemRequire = building->listRequireItems;
    building->CheckIfEnough();
  }
}

Rect GameTest::Drawn(const Building& building) {
  std::optional<Rect> drawn;
  for (Skeleton* rig : building.buildObj->FindAll<Skeleton>()) {
    const Rect rest = rig->RestBounds();
    // Rest bounds are relative to the rig, so its position is added before the boxes are joined. A
    // building without rigs yields a default Rect.
    const Rect placed{rest.min + rig->Position(), rest.max + rig->Position()};
    drawn = drawn ? drawn->Including(placed.min).Including(placed.max) : placed;
  }
  return drawn.value_or(Rect());
}

PlayerController& GameTest::Player() { return PlayerController::Instance(); }

float GameTest::Body() { return Player().Object().Get<Collider>().GetShape().radius; }

std::vector<const Collider*> GameTest::ObstaclesAt(Vec2 at) {
  std::vector<const Collider*> obstacles;
  for (const Collider* collider : Physics::OverlapCircle(at, Body())) {
    if (collider->IsObstacle() && !collider->Object().FindInParents<PlayerController>()) {
      obstacles.push_back(collider);
    }
  }
  return obstacles;
}

void GameTest::CloseLoginReward() {
  if (playtest::FindObject("DailyRewardWindow")) finger.Tap("DailyRewardWindow/close");
}

void GameTest::DismissWindows() {
  finger.Lift();
  // A timeout fails the test but does not stop it, so the windows are still hidden below.
  EXPECT_TRUE(session.TryWaitUntil([] { return Time::Scale() > 0; }, kAdvertSeconds));
  for (UIWindow* window : Scenes::Active().FindAll<UIWindow>()) {
    if (window->IsActiveAndEnabled() && !window->IsClosing()) window->Hide();
  }
  session.Wait(1);
}

bool GameTest::WalkFrom(Vec2 start, Vec2 heading, double seconds,
                        const std::function<bool(Vec2 before, Vec2 after)>& isDone) {
  Player().Object().SetPosition(start);
  session.Step(2);
  for (int frame = 0; frame < seconds / playtest::Session::kFrame; ++frame) {
    const Vec2 before = playtest::PlayerPosition();
    // Checked before every frame, so a held game ends the walk without asking `isDone`.
    if (Time::Scale() == 0 || !finger.Steer(heading)) {
      DismissWindows();
      return false;
    }
    // Running out of time also ends in true, so a caller that needs arrival must record it in
    // `isDone`.
    if (isDone(before, playtest::PlayerPosition())) break;
  }
  finger.Lift();
  session.Step(2);
  return true;
}

}  // namespace game
