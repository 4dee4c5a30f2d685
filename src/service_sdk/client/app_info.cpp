#include "service_sdk/client/app_info.h"

namespace service_sdk {

void AdjustInfo::Describe(engine::Fields& field) {
  field("appTokenKey", appTokenKey);
  field("environment", environment);
  field("sdkVersion", sdkVersion);
}

void FacebookInfo::Describe(engine::Fields& field) {
  field("appId", appId);
  field("clientToken", clientToken);
}

void AdmobInfo::Describe(engine::Fields& field) {
  field("admobAppId", admobAppId);
  field("adUnits", adUnits);
}

void IronSourceInfo::Describe(engine::Fields& field) {
  field("appKey", appKey);
  field("sdkVersion", sdkVersion);
}

void MAXInfo::Describe(engine::Fields& field) {
  field("sdkKey", sdkKey);
  field("sdkVersion", sdkVersion);
  field("adUnits", adUnits);
}

void AppInfo::Describe(engine::Fields& field) {
  field("adjustInfo", adjustInfo);
  field("ironSourceInfo", ironSourceInfo);
  field("maxInfo", maxInfo);
  field("admobInfo", admobInfo);
  field("facebookInfo", facebookInfo);
  field("packageName", packageName);
  field("keyhash", keyhash);
}

}  // namespace service_sdk
