/*
 * Turns pointer input into events; lifting the pointer and being disabled both end a press through
 * one method.
 */
#include "engine/ui/button.h"

#include "engine/time/time.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::Allows(Object()); }

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  isDown_ = true;
  onDown();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) { Lift(); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  const double now = Time::Elapsed(Clock::Real);
  if (lastClick_ && now - *lastClick_ < repeatGuardSeconds) return;
  // Only accepted clicks move the time: with a guard of 0.3, clicks at 0, 0.2 and 0.35 raise the
  // first and third.
  lastClick_ = now;
  onClick();
}

void Button::OnDisable() { Lift(); }

void Button::Lift() {
  if (std::exchange(isDown_, false)) onUp();
}

}  // namespace engine
