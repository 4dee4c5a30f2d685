#pragma once

#include "core/messages/message.h"
#include "core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Keeps controls clear of the banner advert for as long as it shows.
class BannerShift : public Component, public IMessageHandle {
 public:
  static constexpr float kLift = 80;

  bool isUp = false;

  void Handle(const Message& /*message*/) override { FollowBanner(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FollowBanner();
  virtual void Shift(float distance) = 0;
};

class AdjustButtonsHomePanel : public BannerShift {
 public:
  Ref<SceneObject> buttonsBottom;

 private:
  void Shift(float distance) override;
};

/// Any of its parts may be left out.
class AdjustShopBottomForBannerAds : public BannerShift {
 public:
  /// Its top edge rises with the rest.
  Ref<RectTransform> bgBottom;
  /// How far the background's bottom edge rises while the banner shows. A background that runs
  /// below the bottom of the screen rises by that depth and the lift, so that it stands on the
  /// banner rather than passing under it.
  float bgBottomRise = 0;
  Ref<SceneObject> btn1;
  Ref<SceneObject> btn2;
  Ref<SceneObject> countdownbar;

 private:
  void Shift(float distance) override;
};

/// Plays "Appear" on its object's animator whenever it is switched on.
class AnimButtonAppear : public Component {
 private:
  void OnEnable() override;
};

}  // namespace game
