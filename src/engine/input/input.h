#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Screen pixels from the bottom left corner.
  Vec2 position{0, 0};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct WheelTurn {
  Vec2 position{0, 0};
  /// Positive away from the user.
  float notches = 0;
};

/// In typed text these stand for the keys that edit.
inline constexpr char kBackspaceKey = '\b';
inline constexpr char kEnterKey = '\n';
inline constexpr char kEscapeKey = '\x1b';

/// What the player does in this frame. A finger has one phase a frame, so a press and a release
/// that come together are delivered in two frames.
class Input {
 public:
  static const std::vector<Touch>& Touches();
  static WheelTurn Wheel();
  /// UTF-8, with the keys above in their places.
  static const std::string& TypedText();

  // The window, tests and the playtest tool all report through these; the next frame sees it.
  static void Press(Vec2 position, int finger = 0);
  static void Move(Vec2 position, int finger = 0);
  static void Release(int finger = 0);
  static void CancelTouches();
  static void TurnWheel(WheelTurn turn);
  static void Type(std::string_view text);

 private:
  friend class Application;
  static void BeginFrame();
};

}  // namespace engine
