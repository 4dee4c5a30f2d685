/*
 * Draws the title picture and, for the loading scene, a progress bar beneath the logo.
 * BuildLoadingScene puts the picture on its own canvas, then gives LoadSceneController the
 * picture, the bar's mask and the percent label to drive.
 */
#include "scenes/title_screen.h"

#include "core/flow/load_scene_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/level.h"
#include "scenes/theme/theme.h"

namespace game {

SceneObject& AddTitlePicture(SceneObject& canvas) {
  Image& sea = AddRect(canvas, "title").Add<Image>(Color::Hex(0x4cbfe0));
  // The sea takes the touches that land on it, so they do not reach what lies behind the picture.
  sea.raycastTarget = true;
  AddImage(sea.Object(), "picture", {}, "Screens/loading").SetNativeSize();
  AddImage(sea.Object(), "logo", Placement::Centred({0, 0}, {0, 710}), "Screens/logo")
      .SetNativeSize();
  return sea.Object();
}

void BuildLoadingScene(SceneObject& scene) {
  constexpr Vec2 kBarSize{760, 76};
  constexpr float kRim = 6;
  // The bar less its rim on both sides: 760 - 12 by 76 - 12, which is 748 by 64.
  constexpr Vec2 kFillSize{kBarSize.x - 2 * kRim, kBarSize.y - 2 * kRim};

  SceneObject& picture = AddTitlePicture(AddCanvas(scene, "Canvas", kLoadingOrder));
  SceneObject& bar =
      AddImage(picture, "bar", Placement::Centred(kBarSize, {0, -800}), "Ui/bar_back").Object();
  SceneObject& mask = AddRect(bar, "mask", Placement::Docked(anchor::kLeft, {kRim, 0}, kFillSize));
  mask.Add<Mask>();
  // The fill keeps its full size and is docked left like the mask, so a narrower mask cuts it off
  // at the right instead of squeezing it.
  AddImage(mask, "fill", Placement::Docked(anchor::kLeft, {0, 0}, kFillSize), "Ui/bar_green");

  auto& view = scene.Add<LoadSceneController>();
  view.images = {picture};
  view.mask = RectTransform::Of(mask);
  // A child of the bar, not of the mask, so the mask never clips the text.
  view.loadingText = AddLabel(bar, "percent", Placement::Stretched(), theme::kInked);
}

}  // namespace game
