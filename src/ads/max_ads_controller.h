#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace providers {
class Mediation;
enum class AdFormat;
}  // namespace providers

namespace game {

/// The one gateway to the advert service: it keeps adverts loaded, decides whether one may appear,
/// lets a ticket stand in for a rewarded one, and reports every step.
class MaxAdsController : public Singleton<MaxAdsController> {
 public:
  MaxAdsController() { isPersistent = true; }

  Ref<providers::Mediation> mediation;
  bool isShownBanner = false;
  /// Interstitials are held back after a rewarded advert. Gifts and chests set it too.
  bool isDelayingAfterRW = false;

  /// Does nothing at all unless an advert is ready, no cooldown runs and the quest gate is open.
  void ShowInterstitial(Callback<> onAdClosed, std::string type);
  /// The same, once the hero is not walking: in the middle of a walk it would take the drag.
  /// Of several offered on the way, the first is shown.
  void OfferInterstitial(std::string type);
  /// With a ticket both callbacks run at once. With neither a ticket nor an advert, or while an
  /// advert shows, neither runs.
  void ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed, std::string type);
  void ShowBanner();
  void HideBanner();
  void LoadBanner() { ShowBanner(); }

  /// An advert covers the screen.
  bool IsShowingAdvert() const { return isShowing_; }
  bool IsInterstitialAdsReady() const;
  bool IsVideoRewardAdsReady() const;
  void LoadInterstitial();
  void LoadRewardedVideo();
  bool CheckIfCanShowInter() const;
  bool CheckIfCanShowBanner() const;
  void InitializeMRecAds();

 private:
  void Start() override;
  void Update() override;

  void SetAdsTrackingAndInitMax();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void ReportRevenueOf(providers::AdFormat format);

  void PlayRewarded(Callback<> onUserEarnedReward, Callback<> onAdClosed);
  void OnInterstitialHidden();
  void OnRewardedDisplayed();
  void OnRewardReceived();
  void OnRewardedHidden();
  void KeepInterstitialLoaded();
  void KeepRewardedLoaded();

  float time_ = 0;
  float timeAfterRW_ = 0;
  bool isDelaying_ = false;
  bool isShowing_ = false;
  int interstitalRetryAttempy_ = 0;
  int rewardRetryAttempt_ = 0;
  Callback<> onUserEarnedReward_;
  Callback<> onAdClosed_;
  /// The placement of the last request.
  std::string adsName_;
  /// Of an interstitial that waits for the hero to stop.
  std::optional<std::string> atStop_;
};

inline MaxAdsController& Ads() { return MaxAdsController::Instance(); }

/// Asks for a rewarded advert. `grant` runs once it has been watched to its end and closed, or at
/// once for a ticket, provided that `owner` still exists.
void WatchAdvert(const Referable& owner, std::string placement, std::function<void()> grant);

/// Marks a break in the play at which an interstitial may appear. Nothing waits for it.
void OfferInterstitial(std::string placement);

}  // namespace game
