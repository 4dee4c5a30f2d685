#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The loading screen's view.
class LoadSceneController : public Component {
 public:
  /// What fades in and out.
  std::vector<Ref<SceneObject>> images;
  /// Its width shows the progress.
  Ref<RectTransform> mask;
  Ref<Label> loadingText;

  void UpdateLoadingBar(float percent);
  void FadeOut() { Fade(0); }

 private:
  void Start() override;
  void Fade(float alpha);

  float originMaskWidth_ = 0;
};

}  // namespace game
