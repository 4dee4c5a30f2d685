/*
 * Turns a finger's place on the bar into a value, and the value back into a fill share and a
 * handle position. Each new value or range passes through SetValue, which clamps, redraws and then
 * raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine {

Slider::Slider(Image& fill, SceneObject* handle) : fill_(fill), handle_(handle) {}

void Slider::SetValue(float value) {
  const float inRange = value > min_ ? std::min(value, max_) : min_;
  const float previous = std::exchange(value_, wholeNumbers ? std::round(inRange) : inRange);
  Show();
  if (value_ != previous) onValueChanged(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect bar = fill_->Frame().LocalRect();
  SetValue(Lerp(min_, max_, (event.In(fill_->Object()).x - bar.min.x) / bar.Size().x));
}

void Slider::Show() {
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  fill_->fillAmount = share;
  if (!handle_) return;
  const Rect bar = fill_->Frame().LocalRect();
  const SceneObject& fill = fill_->Object();
  // With a bar from -50 to 50, a share of 0.25 ends 25 left of the fill's own position.
  const float end = fill.Anchor().x + fill.LocalPosition().x + Lerp(bar.min.x, bar.max.x, share);
  handle_->SetLocalPosition({end - handle_->Anchor().x, handle_->LocalPosition().y});
}

}  // namespace engine
