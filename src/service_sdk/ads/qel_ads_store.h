#pragma once

#include <array>
#include <optional>

#include "service_sdk/ads/ads_records.h"

namespace service_sdk {

/// The index of the cache: one creative of each type. A creative whose file is gone reads as none.
class QelAdsStore {
 public:
  using Slot = std::optional<QelAdsData>;

  Slot GetIconAd() const { return Usable(QelAdsType::Icon); }
  Slot GetBannerAd() const { return Usable(QelAdsType::Banner); }
  Slot GetSquareAd() const { return Usable(QelAdsType::Square); }
  Slot GetInterstitialAd() const { return Usable(FullScreenTypeForScreen()); }
  Slot GetVideoAd() const { return Usable(VideoTypeForScreen()); }
  /// Either form of a full-screen image or a video gives the one that suits the screen.
  Slot GetAdsData(QelAdsType type) const;

  void ResetAds(QelAdsType type) { Put(type, std::nullopt); }
  /// An item of an unknown type is ignored.
  void UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder);

  void Describe(engine::Fields& field);

 private:
  /// In the order of the types.
  static constexpr std::array kSlotKeys{"icon",           "banner",          "square",
                                        "adFullPortrait", "adFullLandscape", "videoPortrait",
                                        "videoLandscape"};

  Slot Usable(QelAdsType type) const;
  void Put(QelAdsType type, Slot creative);

  std::array<Slot, kSlotKeys.size()> slots_;
};

}  // namespace service_sdk
