#pragma once

#include "core/prelude.h"

namespace game {

/// The shop's gem button: once a day it gives gems for nothing, and then for adverts.
class ButtonAdsGem : public Component {
 public:
  static constexpr int kGems = 3;

  Ref<Image> imgButton;
  Ref<Image> greyBtn;
  Ref<SceneObject> iconads;
  Ref<SceneObject> iconred;
  /// The badge with the claims that are left.
  Ref<SceneObject> iconcount;
  Ref<Label> txtcount;

  /// Renews the claims on any day but that of the last free one.
  void ResetAds();
  void SetupButton();
  void OnClickBtn();

 private:
  void OnEnable() override;
  void GiveGems();
};

}  // namespace game
