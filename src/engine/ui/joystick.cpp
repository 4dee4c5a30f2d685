/*
 * Turns a finger's pull into a direction of length 0 to 1. OnGrab moves the base under the finger,
 * OnDrag measures the pull from there, and OnLetGo zeroes it and returns the base to where Awake
 * found it.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

namespace engine {

void Joystick::Reset() {
  direction_ = {0, 0};
  if (handle_) handle_->SetLocalPosition({0, 0});
}

void Joystick::Awake() {
  restPosition_ = base_->LocalPosition();
  OnLetGo();
}

void Joystick::OnGrab(const PointerEvent& event) {
  isHeld_ = true;
  base_->SetLocalPosition(event.In(Object()) - base_->Anchor());
  base_->SetActive(true);
}

void Joystick::OnDrag(const PointerEvent& event) {
  const float radius = RectTransform::Of(*base_).Size().x / 2;
  const float fullTilt = reach > 0 ? reach : radius;
  const Vec2 pull = event.In(Object()) - base_->Anchor() - base_->LocalPosition();
  const float length = Length(pull);
  // With a full tilt of 100, a pull of 50 gives length 0.5; one of 200 is divided by itself and
  // gives 1.
  direction_ = length <= deadZone ? Vec2(0, 0) : pull / std::max(length, fullTilt);
  handle_->SetLocalPosition(length < radius ? pull : pull * (radius / length));
}

void Joystick::OnLetGo() {
  isHeld_ = false;
  Reset();
  if (!base_) return;
  base_->SetLocalPosition(restPosition_);
  base_->SetActive(showsAtRest);
}

}  // namespace engine
