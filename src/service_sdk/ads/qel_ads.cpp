/*
 * Each call builds its address with `DomainHelper`, sends it through `ServiceCall` and hands the
 * parsed reply to the caller's callback. `GetConfig` and `GetAdSource` take no error callback and
 * deliver a default instead, so their callers need no failure path. The other requests pass the
 * caller's `ErrorCallback` on.
 */
#include "service_sdk/ads/qel_ads.h"

#include "service_sdk/client/service_call.h"

namespace service_sdk {

std::string QelAds::GetConfigUrl() { return DomainHelper::AdsUrl("/api/ads/config"); }

std::string QelAds::RequestAdsUrl() { return DomainHelper::AdsUrl("/api/ads/request"); }

std::string QelAds::LoadAdsUrl(QelAdsType type) {
  return DomainHelper::AdsUrl(fmt::format("/api/ads/load?type={}", static_cast<int>(type)));
}

std::string QelAds::ActionAdUrl() { return DomainHelper::AdsUrl("/api/ads/interact"); }

std::string QelAds::GetAdSourceUrl(QelAdsType type) {
  return DomainHelper::AdsUrl(fmt::format("/api/ads/getAdSource?type={}", static_cast<int>(type)));
}

// The defaults are delivered from two places: `value_or` covers a reply that holds no config, and
// `Otherwise` covers a call that brings no reply to `onReply`.
void QelAds::GetConfig(engine::Callback<const AdsConfig&> callBack) {
  const auto onReply = [callBack](const std::optional<AdsConfig>& config) {
    callBack.CallUnguarded(config.value_or(AdsConfig()));
  };
  ServiceCall::Get(GetConfigUrl()).Otherwise([callBack] { callBack({}); }).Send<AdsConfig>(onReply);
}

void QelAds::RequestAdsCampaign(CampaignCallback onComplete, ErrorCallback errorCallback) {
  ServiceCall::Get(RequestAdsUrl()).OnError(errorCallback).Send<Campaign>(PassTo(onComplete));
}

void QelAds::LoadAds(QelAdsType type, CampaignCallback onComplete, ErrorCallback errorCallback) {
  ServiceCall::Get(LoadAdsUrl(type)).OnError(errorCallback).Send<Campaign>(PassTo(onComplete));
}

void QelAds::ActionAds(ActionAdsData::AdsActionType act, QelAdsType type, const std::string& campId,
                       engine::Callback<> onComplete, ErrorCallback errorCallback) {
  ServiceCall::Post(ActionAdUrl(), ActionAdsData{campId, act, type})
      .OnError(errorCallback)
      .Send([onComplete](const std::string&) { onComplete.CallUnguarded(); });
}

void QelAds::GetAdSource(QelAdsType type, engine::Callback<AdSourceType> onComplete) {
  // The reply is a bare number, not a record, so it is taken as text and parsed here. A text that
  // is no whole number counts as `OutHouse`, the same result as in `Otherwise` below.
  const auto onReply = [onComplete](const std::string& reply) {
    const std::optional<int> source = ParseWhole<int>(reply);
    onComplete.CallUnguarded(source ? static_cast<AdSourceType>(*source) : AdSourceType::OutHouse);
  };
  ServiceCall::Get(GetAdSourceUrl(type))
      .Otherwise([onComplete] { onComplete(AdSourceType::OutHouse); })
      .Send(onReply);
}

}  // namespace service_sdk
