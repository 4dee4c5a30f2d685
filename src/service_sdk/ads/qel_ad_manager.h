#pragma once

#include <string>
#include <vector>

#include "service_sdk/ads/ad_inhouse_controller.h"

namespace service_sdk {

/// Asks the backend which source is to show an advert, and falls back on the others. The out-house
/// sources are the other `IAdsInterface`s on and below its object.
class QelAdManager : public engine::Component {
 public:
  engine::Ref<AdInhouseController> adInhouseController;

  virtual bool IsRewardVideoAdsReady();
  virtual bool IsInterstitialReady();
  virtual bool CanShowAds(const std::string& /*adsName*/) { return true; }
  /// When no source is ready, no callback runs.
  virtual void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed);
  /// `OnShowCompleted` runs as soon as the advert has opened.
  virtual void ShowInterstitial(engine::Callback<> OnShowCompleted, engine::Callback<> onAdClosed);

 protected:
  void Start() override;

 private:
  /// The operations of a source for one kind of advert.
  struct Format {
    bool (IAdsInterface::*isReady)();
    void (IAdsInterface::*load)();
    bool logsMisses;
  };
  static constexpr Format kVideo{&IAdsInterface::IsVideoRewardAdsReady,
                                 &IAdsInterface::LoadRewardedVideo, false};
  static constexpr Format kInterstitial{&IAdsInterface::IsInterstitialAdsReady,
                                        &IAdsInterface::LoadInterstitial, true};

  /// The source that is to show the advert, or none.
  IAdsInterface* Route(const Format& format, AdSourceType preferred);
  IAdsInterface* ReadyOutHouse(const Format& format);
  IAdsInterface* ReadyInHouse(const Format& format);
  /// Asks for a creative when there is none.
  IAdsInterface* TryInHouse(const Format& format);

  std::vector<engine::Ref<IAdsInterface>> adOutHouseController;
};

/// The router of an application: the first to start stays across scenes.
class CustomAdsController : public QelAdManager {
 public:
  /// None before one has started.
  static CustomAdsController* Instance() { return instance_.Get(); }

 private:
  void Start() override;

  static inline engine::Ref<CustomAdsController> instance_;
};

}  // namespace service_sdk
