#include "service_sdk/transport/uri_extension.h"

#include "service_sdk/utilities/text.h"

namespace service_sdk {

std::optional<std::string> UriExtension::GetQueryParamValue(const engine::Url& uri,
                                                            std::string_view name) {
  for (const std::string& parameter : Split(uri.query, '&')) {
    const std::size_t equals = parameter.find('=');
    if (equals != parameter.npos && engine::DecodeQueryValue(parameter.substr(0, equals)) == name) {
      return engine::DecodeQueryValue(parameter.substr(equals + 1));
    }
  }
  return std::nullopt;
}

std::string UriExtension::GetBaseUrl(const engine::Url& uri) {
  return uri.scheme + "://" + uri.host + uri.path;
}

}  // namespace service_sdk
