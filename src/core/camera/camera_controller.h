#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace engine {
class RectTransform;
class VirtualCamera;
struct Touch;
}  // namespace engine

namespace game {

class ButtonAnim;

/// An object in the world that can be tapped. It needs a collider and the tag `kTag`.
class OnclickObj : public Component {
 public:
  static constexpr const char* kTag = "GameObjBtn";

  Event<> onclick;

  void OnClick() { onclick(); }
};

/// Chooses what the camera looks at, and turns touches on the world into taps.
class CameraController : public Singleton<CameraController> {
 public:
  /// Two framings of the player, of which one is live.
  Ref<VirtualCamera> playervcam;
  Ref<VirtualCamera> harvestvcam;
  /// Takes over while it is enabled.
  Ref<VirtualCamera> tutvcam;

  /// Into the pixels of the overlay on which icons fly.
  Vec2 WorldToOverlay(Vec2 position);
  Vec2 ScreenToOverlay(Vec2 position);
  void InitConstantCanvas();

  /// Looks at `target` for `time` real seconds and comes back. Ignored during another pan.
  void MoveCam(SceneObject& target, Ref<SpriteRenderer> outlinable, float time,
               Callback<> callback = {});
  bool IsCamMoving() const { return isCamMoving_; }
  /// "player" or "harvest".
  void ChangeCam(std::string_view camName);

 private:
  void Update() override;
  /// False when a window is in the way, which ends this frame's look at the touches.
  bool BeginTouch(const Touch& touch);
  bool EndTouch(const Touch& touch);
  Routine ComeBack(Ref<SpriteRenderer> outlinable, float time, Callback<> callback);
  /// Raises the player's framings while the guide circle, the villager whom it points at or the
  /// board of what he stands at would lie under the top of the HUD, and lowers them while the
  /// circle would lie under a button at the bottom.
  void KeepGuideClear();
  /// How far the framings must rise for that, or sink where it is less than 0; 0 when the circle
  /// is clear or off the screen.
  float GuideLift(const VirtualCamera& framing) const;
  /// How far the framings must rise so that the board of what the player stands at, which cannot
  /// slide far enough itself, lies below the top of the HUD; 0 when there is none or it is clear.
  float StoodAtLift(const VirtualCamera& framing) const;

  Ref<RectTransform> overlayRect_;
  /// The touch may still become a tap.
  bool isTouched_ = false;
  Vec2 initialTouchPosition_{0, 0};
  Ref<ButtonAnim> buttonAnim_;
  bool isJoystickHidden_ = false;
  bool isCamMoving_ = false;
  /// What `KeepGuideClear` has added to the framings' offsets.
  float guideLift_ = 0;
};

}  // namespace game
