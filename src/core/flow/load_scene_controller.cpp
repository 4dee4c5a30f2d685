/*
 * Shows loading progress as a percentage and a mask's width, and fades the screen's images.
 */
#include "core/flow/load_scene_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {

void LoadSceneController::Start() {
  // Must be read before the bar is set to 0, or the full width would be lost.
  originMaskWidth_ = mask->Size().x;
  UpdateLoadingBar(0);
  for (const Ref<SceneObject>& image : images) image->alpha = 0;
  Fade(1);
}

void LoadSceneController::UpdateLoadingBar(float percent) {
  loadingText->SetText(fmt::format("{}%", Truncate(percent * 100)));
  mask->SetWidth(originMaskWidth_ * percent);
}

void LoadSceneController::Fade(float alpha) {
  constexpr float kSeconds = 0.5f;
  for (const Ref<SceneObject>& image : images) {
    // Stops a fade-in still running from working against a fade-out.
    KillTweens(*image);
    TweenFade(*image, alpha, kSeconds).SetEase(Ease::InQuad).SetClock(Clock::Real);
  }
}

}  // namespace game
