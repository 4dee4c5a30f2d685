#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class Image;

/// A value in a range, shown as a bar that fills from the left.
class Slider final : public Widget, public DragHandler {
 public:
  /// `fill` is the full bar. `handle`, a sibling of it, is kept at the end of the filled part.
  explicit Slider(Image& fill, SceneObject* handle = nullptr);

  /// Raised for every change, whether by a finger or by code.
  Event<float> onValueChanged;
  /// Lets a finger set the value; otherwise it is a plain bar that blocks no touch.
  bool interactable = false;
  bool wholeNumbers = false;

  float Value() const { return value_; }
  void SetValue(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  /// From 0 to 1 until it is set.
  void SetRange(float min, float max);

  bool BlocksTouches() const override { return interactable; }

 private:
  void Awake() override { Show(); }
  void OnResized() override { Show(); }
  void OnGrab(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Show();

  Ref<Image> fill_;
  Ref<SceneObject> handle_;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace engine
