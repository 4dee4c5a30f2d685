/*
 * Looks up a widget's rectangle once and keeps it, and asks every group up to the root whether
 * touches may act.
 */
#include "engine/ui/widget.h"

namespace engine {

RectTransform& Widget::Frame() const {
  if (!frame_) frame_ = &RectTransform::Of(Object());
  return *frame_;
}

bool CanvasGroup::Allows(const SceneObject& object) {
  const auto* group = object.Find<CanvasGroup>();
  if (group && !group->interactable) return false;
  return !object.Parent() || Allows(*object.Parent());
}

}  // namespace engine
