#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// A stick that appears where a finger comes down on its rectangle.
class Joystick final : public Widget, public DragHandler {
 public:
  /// `base` is a child of this object and `handle` a child of `base`, centred on it.
  Joystick(SceneObject& base, SceneObject& handle) : base_(base), handle_(handle) {}

  /// Leaves the base in its place while no finger holds it, instead of hiding it.
  bool showsAtRest = false;
  /// A pull of at most this many interface units is no tilt: the jitter of a finger that taps.
  float deadZone = 0;
  /// The pull in interface units at which the stick is at full tilt; 0 for the base's edge. The
  /// handle follows the finger to the base's edge either way.
  float reach = 0;

  /// No longer than 1; zero while released.
  Vec2 Direction() const { return direction_; }
  /// A finger holds it, whether or not it has tilted it yet.
  bool IsHeld() const { return isHeld_; }
  /// Centres the stick. A finger that is still down tilts it again with its next move.
  void Reset();

  bool BlocksTouches() const override { return true; }
  bool YieldsToWorld() const override { return true; }

 private:
  void Awake() override;
  void OnDisable() override { OnLetGo(); }
  void OnGrab(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnLetGo() override;

  Ref<SceneObject> base_;
  Ref<SceneObject> handle_;
  Vec2 restPosition_{0, 0};
  Vec2 direction_{0, 0};
  bool isHeld_ = false;
};

}  // namespace engine
