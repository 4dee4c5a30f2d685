#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace service_sdk {

/// A component that shows adverts, such as an adapter around a mediation service.
class IAdsInterface : public engine::Component {
 public:
  virtual bool IsVideoRewardAdsReady() = 0;
  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowVideoAds(engine::Callback<> onUserEarnedReward,
                            engine::Callback<> onAdClosed) = 0;
  virtual void ShowInterstitial(engine::Callback<> onAdClosed) = 0;
};

}  // namespace service_sdk
