/*
 * Passes named triggers to the animator on the same object, and links a button's press and release
 * to them.
 */
#include "core/ui/anim_triggers.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace game {

void AnimTrigger::SetTrigger(const char* trigger) {
  if (Animator* animator = Object().Find<Animator>()) animator->SetTrigger(trigger);
}

void ButtonAnim::Awake() {
  Button* button = Object().Find<Button>();
  // Without a button, only direct calls play them.
  if (!button) return;
  button->onDown.AddListener(*this, [this] { PlayAnimBtn(); });
  button->onUp.AddListener(*this, [this] { PlayAnimRelease(); });
}

}  // namespace game
