#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/save/data_controller.h"
#include "playtest/finger.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "support/engine_test.h"

namespace game {

class Building;
class PlayerController;

/// The `turn`th of `turns` ways all round, evenly apart, anticlockwise from the right.
Vec2 Heading(int turn, int turns);

/// Gives each test the real game, headless, in an empty data folder. A test fails on any counted
/// failure that it has not taken with `TakeFailureCount`.
class GameTest : public SandboxTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts the game from the lines that `playtest::Give` takes, and runs it up to the world.
  void Start(std::initializer_list<std::string_view> givens = {});
  /// Starts the game as `Start` does, lets the world settle for `seconds` and closes the login
  /// reward, so that the hero stands where a run puts him and the screen is free.
  void StartSettled(std::initializer_list<std::string_view> givens, double seconds);
  /// Starts the game with every quest claimed and all land open, and lets the world settle.
  void StartWithEverythingOpen();
  /// Hands every building all that it asks for, so that each stands finished.
  static void FinishEveryBuilding();
  /// What the rigs of a finished building draw, in the world.
  static Rect Drawn(const Building& building);

  static PlayerController& Player();
  /// The radius of the hero's body, by which he stands in the way and is stopped.
  static float Body();
  /// What stands in the way of the hero's body at `at`, besides the hero himself.
  static std::vector<const Collider*> ObstaclesAt(Vec2 at);

  /// Closes the login reward's window, where it has come up.
  void CloseLoginReward();
  /// Sits out an advert, and closes every window that is open, such as one that a station where
  /// the hero stopped has opened.
  void DismissWindows();
  /// Puts the hero down at `start` and steers him along `heading`, frame by frame, for at most
  /// `seconds` or until `isDone` says so, from where he stood before the frame and after it. False
  /// when an advert or a window that he opened on the way cuts the walk short; it is dismissed.
  bool WalkFrom(Vec2 start, Vec2 heading, double seconds,
                const std::function<bool(Vec2 before, Vec2 after)>& isDone);

  playtest::Session session{{.seed = 1, .now = DateTime::Of(2026, 6, 1, 12)}, Settings::Load("")};
  playtest::Finger finger{session};
};

}  // namespace game
