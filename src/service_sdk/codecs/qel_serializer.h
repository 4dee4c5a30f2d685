#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "service_sdk/codecs/response_resolver.h"

namespace service_sdk {

class QelSerializer {
 public:
  /// What cannot be decoded is logged and gives no record.
  template <class T>
  static Decoded<T> Deserialize(std::string_view bytes, const ResponseResolver& responseResolver) {
    try {
      return responseResolver.GetFormatter<T>().Deserialize(bytes);
    } catch (const std::exception& exception) {
      LogFailure(typeid(T), exception);
      return {};
    }
  }

 private:
  static void LogFailure(const std::type_info& type, const std::exception& exception);
};

/// A reply that lacks what its operation needs. The sender reports it as status 500, as it does a
/// reply that is not JSON; unlike an exception from a callback, neither is counted as a failure.
class ReplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// For a reply that an operation cannot do without.
template <class T>
const T& Expect(const std::optional<T>& reply) {
  if (!reply) throw ReplyError("The reply holds no record");
  return *reply;
}

}  // namespace service_sdk
