#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// The world units from side to side at which an art pixel is a pixel of a screen 540 wide.
inline constexpr float kStandardViewWidth = 10.8f;

/// A place from which the `Camera` may look: its own object, or one that it follows.
class VirtualCamera : public Component {
 public:
  /// Of the enabled virtual cameras the highest is live; among equals, the one enabled last.
  int priority = 0;
  Ref<SceneObject> follow;
  Vec2 offset{0, 0};
  /// The seconds in which it makes up nearly all of the way to what it follows.
  float damping = 0;
  /// The world units that it shows from side to side.
  float width = kStandardViewWidth;
  /// The part of the world that the view stays within.
  std::optional<Rect> bounds;

  /// Skips the damping once, as after a teleport.
  void Snap() { followed_.reset(); }
  /// The world units that it shows across and up the screen while it is live.
  Vec2 ViewSize() const;

 private:
  friend class Camera;
  void OnEnable() override;
  void OnDisable() override;
  /// Moves on by one frame and returns the centre of its view.
  Vec2 Advance();

  std::optional<Vec2> followed_;
};

/// Looks at the world from its object's position. While a virtual camera is live, that one moves
/// it. Without any camera the view is that of a new one at the origin.
class Camera : public Component {
 public:
  /// The world units from side to side at 9:16. A wider screen shows more to the sides, a narrower
  /// one more above and below.
  float width = kStandardViewWidth;
  Color background = Color::Hex(0x000000);
  /// How long the way from one virtual camera to the next takes.
  float blendSeconds = 1;

  /// The camera that was enabled last, or none.
  static Camera* Main();
  static Affine WorldToScreen();
  static Vec2 WorldToScreen(Vec2 position) { return WorldToScreen().Apply(position); }
  static Vec2 ScreenToWorld(Vec2 pixel) { return WorldToScreen().Inverse().Apply(pixel); }
  /// The part of the world that is on the screen.
  static Rect View();

  VirtualCamera* Live() const { return live_.Get(); }
  bool IsBlending() const { return blend_.has_value(); }
  /// Jumps to where the live virtual camera wants to be, without blend or damping.
  void Cut();

 private:
  struct Blend {
    Vec2 fromPosition;
    float fromWidth;
    float elapsed = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Follow();

  Ref<VirtualCamera> live_;
  bool hasBeenPlaced_ = false;
  std::optional<Blend> blend_;
};

}  // namespace engine
