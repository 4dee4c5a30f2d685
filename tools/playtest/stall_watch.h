#pragma once

#include <deque>
#include <optional>
#include <string>

#include "playtest/session.h"

namespace playtest {

/// Watches the player while the joystick is held and tells when he has stood still for a second
/// with something in front of him other than water or the edge of the world: a spot that holds him.
class StallWatch {
 public:
  static constexpr int kFrames = 60;
  /// Less than this over `kFrames` frames is standing still.
  static constexpr float kStill = 0.2f;

  /// Call after each frame in which the stick was held towards `direction`. Returns where and how
  /// he is held, once for each stall.
  std::optional<std::string> Check(Vec2 direction);
  /// The stick has been let go, or the player was moved by other means.
  void Reset() { trail_.clear(); }

 private:
  std::deque<Vec2> trail_;
};

}  // namespace playtest
