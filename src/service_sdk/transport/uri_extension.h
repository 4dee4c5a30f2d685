#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/url.h"

namespace service_sdk {

/// Reads referrer links and deep links.
class UriExtension {
 public:
  /// Decoded; none when the query has no such parameter.
  static std::optional<std::string> GetQueryParamValue(const engine::Url& uri,
                                                       std::string_view name);
  static std::string GetQuery(const engine::Url& uri) { return uri.query; }
  /// Without port, query and fragment.
  static std::string GetBaseUrl(const engine::Url& uri);
};

}  // namespace service_sdk
