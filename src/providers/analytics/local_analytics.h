#pragma once

#include <map>

#include "providers/analytics/analytics.h"
#include "providers/records/line_file.h"

namespace providers {

/// Keeps the events in the data folder, and takes the remote configuration from a file there: an
/// object whose members are the values, as JSON or as texts that hold JSON.
class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kEventFile = "analytics.jsonl";
  static constexpr const char* kConfigFile = "remote_config.json";

  void CheckAndFixDependencies(engine::Callback<DependencyStatus> onChecked) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
  void Fetch(engine::Callback<FetchError> onFetched) override;
  void Activate(engine::Callback<> onActivated) override;
  std::string GetString(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  FetchError ReadConfig();
  void Soon(std::function<void()> answer);

  LineFile events_{kEventFile};
  Values fetched_;
  Values active_;
};

}  // namespace providers
