#pragma once

#include <array>
#include <string>
#include <string_view>

namespace service_sdk {

struct BackendSettings;

enum class Environment { Production, Development };
constexpr auto NamesOf(Environment) { return std::array{"Production", "Development"}; }

/// The base URL of each role that a host plays. Main loop only.
class DomainHelper {
 public:
  struct Domains {
    std::string domainQelConfig;
    std::string domainQel;
    std::string domainSSO;
    std::string domainGame;
    std::string domainAds;
  };

  /// Takes the hosts, selects those of production, and tells the network about them.
  static void Configure(const BackendSettings& settings);
  static void SetDomain(Environment environment);
  static const Domains& Current();

  /// Values in `api` must be encoded already.
  static std::string FormatUrl(const std::string& domain, std::string_view api);
  static std::string MainUrl(std::string_view api) { return FormatUrl(Current().domainQel, api); }
  static std::string GameUrl(std::string_view api) { return FormatUrl(Current().domainGame, api); }
  static std::string AdsUrl(std::string_view api) { return FormatUrl(Current().domainAds, api); }

  static std::string GetLoginUrl();
  static std::string GetLogEventUrl();
  static std::string GetConfigUrl();
};

}  // namespace service_sdk
