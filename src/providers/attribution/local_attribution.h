/*
 * Events and revenue go through one `LineFile`, so both lie in one file in the order they were
 * reported, while the device id is held in memory alone.
 */
#pragma once

#include "providers/attribution/attribution.h"
#include "providers/records/line_file.h"

namespace providers {

/// Keeps the milestones and the revenue in the data folder.
class LocalAttribution : public Attribution {
 public:
  static constexpr const char* kEventFile = "attribution.jsonl";

  void StartSession(const std::string& appToken) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  std::string DeviceId() const override { return deviceId_; }
  std::string Version() const override { return "local-1.0"; }

 private:
  LineFile events_{kEventFile};
  // Empty until `StartSession`; recording does not depend on it.
  std::string deviceId_;
};

}  // namespace providers
