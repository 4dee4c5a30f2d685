#include "service_sdk/codecs/qel_serializer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace service_sdk {

void QelSerializer::LogFailure(const std::type_info& type, const std::exception& exception) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  engine::LogError("Failed to QelSerializer Deserialize {} error: ${}",
                   name ? name.get() : type.name(), exception.what());
}

}  // namespace service_sdk
