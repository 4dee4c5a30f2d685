/*
 * Passes animation requests on to an optional animator and skeleton, and turns them into no-ops or
 * neutral answers when those are not set.
 */
#include "core/visuals/mecanim_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

namespace game {

void MecanimAnimationController::PlayAnimation(std::string_view anim) {
  // Callers may ask for the same state every frame; without this check each call would restart it
  // from its first moment.
  if (!IsPlayingAnimation(anim)) PlayDuplicatableAnimation(anim);
}

void MecanimAnimationController::PlayDuplicatableAnimation(std::string_view anim) {
  if (animator) animator->Play(anim);
}

bool MecanimAnimationController::IsPlayingAnimation(std::string_view anim) const {
  return animator && animator->CurrentState() == anim;
}

void MecanimAnimationController::SetMachineSkin(const std::string& skinName) {
  if (!skeleton) return Log("skeleton is null");
  skeleton->SetSkins({skinName});
  Log("skin name {}", skinName);
}

void MecanimAnimationController::SetSpeed(float speed) {
  if (animator) animator->SetSpeed(speed);
}

void MecanimAnimationController::Pause() {
  // Disabling only the component holds the state and its played time, so Resume goes on from the
  // same moment.
  if (animator) animator->SetEnabled(false);
}

void MecanimAnimationController::Resume() {
  if (animator) animator->SetEnabled(true);
}

float MecanimAnimationController::GetCurrentClipLength() const {
  // This is the length at speed 1; SetSpeed does not change it.
  return animator ? animator->ClipLength() : 0;
}

}  // namespace game
