#pragma once

#include <string>

#include "engine/base/log.h"

namespace service_sdk {

class QelErrorLog {
 public:
  /// Reports an exception together with the device's details. It needs no login.
  static void Log(const std::string& scene, const std::string& message,
                  const std::string& stackTrace, engine::LogLevel logType);
};

}  // namespace service_sdk
