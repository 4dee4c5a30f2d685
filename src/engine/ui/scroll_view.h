#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// Shows a part of a larger child, which a finger or the wheel moves. Disabled, it still clips but
/// holds still.
class ScrollView final : public Widget, public DragHandler {
 public:
  /// `content` is a child of this object, such as one placed `AlongTop` with a layout that fits it.
  explicit ScrollView(SceneObject& content, Axis axis = Axis::Vertical);

  SceneObject& Content() const { return *content_; }
  Axis Direction() const { return axis_; }
  /// How far the content has moved from its start, which is the top or the left.
  float Offset() const;
  float MaxOffset() const;
  /// Stays within the content.
  void SetOffset(float offset);
  /// Moves just far enough to show an object somewhere in the content.
  void ScrollTo(SceneObject& item);

  bool BlocksTouches() const override { return true; }

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void OnGrab(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnLetGo() override { isHeld_ = false; }
  void OnWheel(float notches) override;

  /// The part of a movement that scrolls onwards.
  float Along(Vec2 movement) const;
  float LengthOf(SceneObject& item) const;
  /// How far the content must scroll for `item` to start where the view starts.
  float DistanceTo(SceneObject& item) const;
  void MoveTo(float offset);

  Ref<SceneObject> content_;
  Axis axis_;
  bool isHeld_ = false;
  Vec2 fingerPosition_{0, 0};
  float draggedThisFrame_ = 0;
  float speed_ = 0;
};

}  // namespace engine
