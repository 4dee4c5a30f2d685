#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/scenes.h"
#include "service_sdk/ads/ads_records.h"

namespace engine {
class Image;
class Label;
class VideoPlayer;
}  // namespace engine

namespace service_sdk {

/// Builds an object that has a `View` on it.
template <class View>
struct ViewTemplate {
  /// Opens a copy in the active scene and hands `args` to its view's `Init`.
  template <class... Args>
  View& Spawn(const Args&... args) const {
    View& view = engine::Scenes::Active().Instantiate("InhouseAd", build).template Get<View>();
    view.Init(args...);
    return view;
  }

  engine::Template build;
};

/// A small advert that appears by itself after a while.
class QelAdsIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> adsImage;
  engine::Ref<engine::SceneObject> iconBackground;
  /// In real seconds.
  int delay = 10;

  void OnClickAds();

 private:
  void Start() override { StartRoutine(Appear()); }
  engine::Routine Appear();

  std::optional<QelAdsData> adsData;
};

/// An advert that covers the screen and can be closed once its countdown is over.
class FullScreenAdView : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> closeBtn;
  engine::Ref<engine::Label> countDownText;
  engine::Ref<engine::Image> countDownCircle;
  /// In real seconds.
  float waitTime;

  void OnClickAds();
  void OnClickClose();

 protected:
  explicit FullScreenAdView(float seconds) : waitTime(seconds) {}
  engine::Routine CountDown();

  std::optional<QelAdsData> adsData;
  engine::Callback<> onClose;
};

class QelInterstitialAds : public FullScreenAdView {
 public:
  QelInterstitialAds() : FullScreenAdView(5) {}

  engine::Ref<engine::Image> adsImage;

  void Init(QelAdsData creative, engine::Callback<> onClosed);

 private:
  void Start() override;
};

/// The reward follows from the countdown alone, whether or not the video plays.
class QelVideoAds : public FullScreenAdView {
 public:
  QelVideoAds() : FullScreenAdView(15) {}

  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::SceneObject> installBtn;

  void Init(QelAdsData creative, engine::Callback<> onEarned, engine::Callback<> onClosed);

 private:
  void Start() override;
  engine::Routine CountDownToReward();

  engine::Callback<> onUserEarnedReward;
};

}  // namespace service_sdk
