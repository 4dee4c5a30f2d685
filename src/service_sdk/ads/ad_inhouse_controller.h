#pragma once

#include <exception>
#include <functional>
#include <string>

#include "service_sdk/ads/ad_views.h"
#include "service_sdk/ads/ads_interface.h"
#include "service_sdk/ads/qel_ads_store.h"

namespace service_sdk {

/// Keeps the cache of in-house creatives, fills it after each login, and opens the views. The first
/// to start is the instance; it ends with its object.
class AdInhouseController : public IAdsInterface {
 public:
  using OnOpenAd = std::function<void(const QelAdsData&)>;
  static constexpr const char* keyData = "qel_ads_inhouse";

  /// None before one has started.
  static AdInhouseController* Instance() { return instance_.Get(); }

  static engine::Event<const QelAdsData&>& OnAdClickEvent();
  static engine::Event<const QelAdsData&>& OnAdOpenedEvent();
  static engine::Event<const QelAdsData&>& OnAdCloseEvent();
  static engine::Event<const QelAdsData&, const std::exception&>& OnAdOpenFailEvent();
  static engine::Event<const std::exception&>& OnAdLoadFailEvent();

  ViewTemplate<QelVideoAds> landscapeVideoAdsTemplate;
  ViewTemplate<QelVideoAds> verticalVideoAdsTemplate;
  ViewTemplate<QelInterstitialAds> landscapeInterstitialAdsTemplate;
  ViewTemplate<QelInterstitialAds> verticalInterstitialAdsTemplate;

  /// Trims the cache, reads its index and fetches what is missing.
  void GetConfig();
  void LoadQelAdsData();
  void SaveQelAdsData() const;
  /// Empties a folder that holds `limit` files or more. Folders in it stay.
  static void RemoveFile(const std::string& folder, int limit);

  /// The type's slot is empty until a creative for it has arrived.
  void LoadAds(QelAdsType type);
  void LoadIconAd() { LoadAds(QelAdsType::Icon); }
  void LoadBannerAd() { LoadAds(QelAdsType::Banner); }
  void LoadInterstitial() override { LoadAds(FullScreenTypeForScreen()); }
  void LoadRewardedVideo() override { LoadAds(VideoTypeForScreen()); }
  /// The file appears whole or not at all.
  static engine::Routine DownloadFile(AdsItem ads, std::string folderPath,
                                      engine::Callback<const AdsItem&> onComplete);

  QelAdsStore::Slot GetAdsData(QelAdsType type) const { return adsStore.GetAdsData(type); }
  static bool IsNetworkEnabled();
  bool IsBannerAdsReady() const { return IsReady(QelAdsType::Banner); }
  bool IsInterstitialAdsReady() override { return IsReady(FullScreenTypeForScreen()); }
  bool IsVideoRewardAdsReady() override { return IsReady(VideoTypeForScreen()); }

  /// Shown or not, a fresh creative of the type is fetched.
  void ShowAd(QelAdsType type, const OnOpenAd& onOpenAd);
  /// The show is reported, also when `onOpenAd` or a listener throws and the open fails.
  void ShowAd(const QelAdsStore::Slot& adsData, const OnOpenAd& onOpenAd);
  void OnShowIconAd(const OnOpenAd& onOpenAd) { ShowAd(QelAdsType::Icon, onOpenAd); }
  void OnShowBannderAd(const OnOpenAd& onOpenAd) { ShowAd(QelAdsType::Banner, onOpenAd); }
  void OnShowSquareAd(const OnOpenAd& onOpenAd) { ShowAd(QelAdsType::Square, onOpenAd); }
  void OnShowInterstitialAd(const OnOpenAd& onOpenAd) {
    ShowAd(FullScreenTypeForScreen(), onOpenAd);
  }
  void OnShowVideoAd(const OnOpenAd& onOpenAd) { ShowAd(VideoTypeForScreen(), onOpenAd); }
  void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed) override;
  void ShowInterstitial(engine::Callback<> onAdClosed) override;

  /// Static, since a view may outlast the controller that opened it.
  static void OnClickAd(const QelAdsData& adsData);
  static void OnCLoseAd(const QelAdsData& adsData) { OnAdCloseEvent()(adsData); }

 private:
  void Start() override;
  bool IsReady(QelAdsType type) const { return IsNetworkEnabled() && GetAdsData(type); }
  void Store(const Campaign& campaign, const AdsItem& item);

  static inline engine::Ref<AdInhouseController> instance_;

  std::string adsFolder = AdsCacheFolder();
  QelAdsStore adsStore;
};

}  // namespace service_sdk
