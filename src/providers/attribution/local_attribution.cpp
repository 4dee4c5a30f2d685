/*
 * Stands in for an attribution service on the device: every event and revenue report becomes one
 * line of JSON appended to the same local file.
 */
#include "providers/attribution/local_attribution.h"

#include "engine/base/digest.h"
#include "engine/device/device.h"

namespace providers {

using namespace engine;

void LocalAttribution::StartSession(const std::string& appToken) {
  // The same token on the same device gives the same id in every run.
  deviceId_ = ToHex(Md5(appToken + Device::Info().uniqueId));
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) { events_.Append(ToJson(event)); }

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) { events_.Append(ToJson(revenue)); }

}  // namespace providers
