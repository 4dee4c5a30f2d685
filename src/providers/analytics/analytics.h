#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace providers {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

enum class DependencyStatus { Available, Unavailable };

constexpr auto NamesOf(DependencyStatus) { return std::array{"Available", "Unavailable"}; }

/// A service that collects play events and supplies remote configuration. Its callbacks run on the
/// main loop, in a later frame.
class Analytics : public engine::Component {
 public:
  /// None for a fetch that succeeded.
  using FetchError = std::optional<std::string>;

  virtual void CheckAndFixDependencies(engine::Callback<DependencyStatus> onChecked) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;

  /// Fetches the remote configuration afresh. Its values count once they are activated.
  virtual void Fetch(engine::Callback<FetchError> onFetched) = 0;
  virtual void Activate(engine::Callback<> onActivated) = 0;
  /// "" for a key that is not set.
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace providers
