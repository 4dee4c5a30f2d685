#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "service_sdk/utilities/text.h"

namespace service_sdk {

struct AdjustInfo {
  AdjustInfo() = default;
  AdjustInfo(std::string_view appTokenKey, std::string_view environment,
             std::string_view sdkVersion)
      : appTokenKey(Trim(appTokenKey)), environment(environment), sdkVersion(Trim(sdkVersion)) {}
  void Describe(engine::Fields& field);

  std::string appTokenKey;
  std::string environment;
  std::string sdkVersion;
};

struct FacebookInfo {
  void Describe(engine::Fields& field);

  std::string appId;
  std::string clientToken;
};

template <class Format>
struct AdUnit {
  AdUnit() = default;
  AdUnit(std::string_view adUnitId, Format adFormat)
      : adUnitId(Trim(adUnitId)), adFormat(adFormat) {}
  void Describe(engine::Fields& field) {
    field("adUnitId", adUnitId);
    field("adFormat", adFormat);
  }

  std::string adUnitId;
  Format adFormat{};
};

struct AdmobInfo {
  enum class AdmobAdFormat {
    AppOpen = 1,
    Banner,
    Interstitial,
    Native,
    Rewarded,
    RewardedIntersitial,
  };
  using AdmobAdUnit = AdUnit<AdmobAdFormat>;

  AdmobInfo() = default;
  AdmobInfo(std::string_view admobAppId, std::vector<AdmobAdUnit> adUnits)
      : admobAppId(Trim(admobAppId)), adUnits(std::move(adUnits)) {}
  void Describe(engine::Fields& field);

  std::string admobAppId;
  std::vector<AdmobAdUnit> adUnits;
};

struct IronSourceInfo {
  IronSourceInfo() = default;
  IronSourceInfo(std::string_view appKey, std::string_view sdkVersion)
      : appKey(Trim(appKey)), sdkVersion(Trim(sdkVersion)) {}
  void Describe(engine::Fields& field);

  std::string appKey;
  std::string sdkVersion;
};

struct MAXInfo {
  enum class MAXAdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded };
  using MAXAdUnit = AdUnit<MAXAdFormat>;

  MAXInfo() = default;
  MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits)
      : sdkKey(Trim(sdkKey)), sdkVersion(Trim(sdkVersion)), adUnits(std::move(adUnits)) {}
  void Describe(engine::Fields& field);

  std::string sdkKey;
  std::string sdkVersion;
  std::vector<MAXAdUnit> adUnits;
};

/// The application's accounts with the advertising services, which a tester's device reports.
struct AppInfo {
  void SetAdjustInfo(AdjustInfo info) { adjustInfo = std::move(info); }
  void SetIronSourceInfo(IronSourceInfo info) { ironSourceInfo = std::move(info); }
  void SetMAXInfo(MAXInfo info) { maxInfo = std::move(info); }
  void SetAdmobInfo(AdmobInfo info) { admobInfo = std::move(info); }
  void SetFacebookInfo(FacebookInfo info) { facebookInfo = std::move(info); }
  void Describe(engine::Fields& field);

  std::optional<AdjustInfo> adjustInfo;
  std::optional<IronSourceInfo> ironSourceInfo;
  std::optional<MAXInfo> maxInfo;
  std::optional<AdmobInfo> admobInfo;
  std::optional<FacebookInfo> facebookInfo;
  std::string packageName;
  std::string keyhash;
};

}  // namespace service_sdk
