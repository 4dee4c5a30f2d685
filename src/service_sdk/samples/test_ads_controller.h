#pragma once

#include "service_sdk/ads/ads_interface.h"

namespace engine {
class Label;
}  // namespace engine

namespace service_sdk {

/// Shows adverts through the router, and the play time, which goes on while they are open.
class TestAdsController : public engine::Component {
 public:
  engine::Ref<engine::Label> textTime;

  void ShowVideoAds();
  void ShowInterstitial();

 private:
  void Start() override { StartRoutine(ShowTime()); }
  engine::Routine ShowTime();
};

/// Where an application would call its mediation service. As it is, it is never ready.
class EmptyAdsAdapter : public IAdsInterface {
 public:
  bool IsVideoRewardAdsReady() override { return false; }
  bool IsInterstitialAdsReady() override { return false; }
  void LoadRewardedVideo() override {}
  void LoadInterstitial() override {}
  void ShowVideoAds(engine::Callback<> /*onUserEarnedReward*/,
                    engine::Callback<> /*onAdClosed*/) override {}
  void ShowInterstitial(engine::Callback<> /*onAdClosed*/) override {}
};

class SampleIronSourceAdsController : public EmptyAdsAdapter {};
class SampleMAXAdsController : public EmptyAdsAdapter {};

}  // namespace service_sdk
