#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/session.h"

namespace playtest {

/// Plays the game as a player does: by touching the screen. What cannot be done throws `Stuck`.
class Finger {
 public:
  static constexpr float kArrived = 0.15f;

  explicit Finger(Session& session) : session_(session) {}

  void TapAt(Vec2 pixel);
  /// Waits a little for the object to be there and in reach, scrolling to it if need be.
  void Tap(std::string_view name);
  void Tap(SceneObject& object);
  void Drag(Vec2 from, Vec2 to, double seconds);

  /// Holds the joystick in `direction` for one frame; false when something covers it.
  bool Steer(Vec2 direction);
  /// Lets go of the joystick.
  void Lift();
  /// Walks until within `radius` of `target`, or as near as one can get, and stops. False when the
  /// joystick is covered, the player comes no nearer for a while, or `shouldStop` says so first.
  [[nodiscard]] bool TryWalkTo(Vec2 target, float radius = kArrived,
                               const std::function<bool()>& shouldStop = {});
  void WalkTo(Vec2 target, float radius = kArrived);

 private:
  void TapFirstInReach(const std::function<std::vector<SceneObject*>()>& candidates,
                       std::string_view name);
  void ScrollTowards(const SceneObject& object);
  bool FollowPath(Vec2 target, float radius, const std::function<bool()>& shouldStop);
  /// The grid is coarser than the player, so it may take a pocket between rocks for shut that he
  /// can still get out of, as a player would: by heading straight for the nearest ground from
  /// which the grid has a way to the target, and gliding round what is in the way. True once he
  /// stands there.
  bool SlipOut(Vec2 target, const std::function<bool()>& shouldStop);

  Session& session_;
  /// Where the finger came down, while it holds the joystick.
  std::optional<Vec2> stickCentre_;
};

}  // namespace playtest
