/*
 * Tweens an object's scale on press and release, and passes a click on only while the button's own
 * flag and its canvas group both allow it.
 */
#include "core/ui/interactable.h"

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace game {

void SGameUI::Display(float delay) {
  DelayCallAction([this] { Display(); }, Seconds(delay));
}

void SizeInteraction::Resize(Vec2 size) {
  constexpr float kSeconds = 0.05f;
  // Otherwise a quick release would leave two tweens pulling at one scale.
  KillTweens(Object());
  TweenScale(Object(), size, kSeconds).SetClock(obeyTimeScale ? Clock::Game : Clock::Real);
}

void SInteractable::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable && CanvasGroup::Allows(Object())) onClick();
}

}  // namespace game
