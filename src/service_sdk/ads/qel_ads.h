#pragma once

#include <optional>
#include <string>

#include "service_sdk/ads/ads_records.h"
#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

/// The client of the host that assigns in-house adverts.
class QelAds {
 public:
  struct AdsConfig {
    /// The cache is emptied when it holds this many files.
    int fileLimitCount = 60;
    /// Missing creatives are fetched right after the login.
    bool enableFirstRequestAds = true;

    void Describe(engine::Fields& field) {
      field("fileLimitCount", fileLimitCount);
      field("enableFirstRequestAds", enableFirstRequestAds);
    }
  };

  using CampaignCallback = engine::Callback<const std::optional<Campaign>&>;

  /// Delivers the defaults when there is nothing better.
  static void GetConfig(engine::Callback<const AdsConfig&> callBack);
  static void RequestAdsCampaign(CampaignCallback onComplete, ErrorCallback errorCallback);
  static void LoadAds(QelAdsType type, CampaignCallback onComplete, ErrorCallback errorCallback);
  static void ActionAds(ActionAdsData::AdsActionType act, QelAdsType type,
                        const std::string& campId, engine::Callback<> onComplete = {},
                        ErrorCallback errorCallback = {});
  /// Delivers `OutHouse` when there is no answer.
  static void GetAdSource(QelAdsType type, engine::Callback<AdSourceType> onComplete);

  static std::string GetConfigUrl();
  static std::string RequestAdsUrl();
  static std::string LoadAdsUrl(QelAdsType type);
  static std::string ActionAdUrl();
  static std::string GetAdSourceUrl(QelAdsType type);
};

}  // namespace service_sdk
