/*
 * Keeps at most one creative for each advert type in a fixed array. Reads go through `Usable` and
 * writes through `Put`, and both ignore a type that has no slot.
 */
#include "service_sdk/ads/qel_ads_store.h"

namespace service_sdk {
namespace {

// Types count from 1 and slots from 0, so type 1 is slot 0. Type 0 wraps round to the largest
// `size_t`, which lets a single upper bound check reject it too.
std::size_t IndexOf(QelAdsType type) { return static_cast<std::size_t>(type) - 1; }

}  // namespace

QelAdsStore::Slot QelAdsStore::GetAdsData(QelAdsType type) const {
  switch (type) {
    case QelAdsType::AdFullPortrait:
    case QelAdsType::AdFullLandscape: return GetInterstitialAd();
    case QelAdsType::VideoAdPortrait:
    case QelAdsType::VideoAdLandscape: return GetVideoAd();
    default: return Usable(type);
  }
}

void QelAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& ads,
                                const std::string& adsFolder) {
  Put(ads.type,
      QelAdsData{campaign.id, ads.type, ads.name, ads.installLink, ads.PathIn(adsFolder)});
}

void QelAdsStore::Describe(engine::Fields& field) {
  for (std::size_t i = 0; i < slots_.size(); ++i) field(kSlotKeys[i], slots_[i]);
}

QelAdsStore::Slot QelAdsStore::Usable(QelAdsType type) const {
  if (IndexOf(type) >= slots_.size()) return std::nullopt;
  const Slot& slot = slots_[IndexOf(type)];
  return slot && slot->IsAdsAvaiable() ? slot : std::nullopt;
}

void QelAdsStore::Put(QelAdsType type, Slot creative) {
  if (IndexOf(type) < slots_.size()) slots_[IndexOf(type)] = std::move(creative);
}

}  // namespace service_sdk
