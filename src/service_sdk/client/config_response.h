#pragma once

#include <string>

#include "engine/json/record.h"
#include "service_sdk/transport/domain_helper.h"

namespace service_sdk {

/// The remote settings.
struct ConfigResponse {
  Environment environment = Environment::Production;
  /// Between the backend and the application; the SDK does not read it.
  std::string data;
  /// Exceptions are reported to the backend.
  bool enableLogError = false;

  void Describe(engine::Fields& field) {
    field("environment", environment);
    field("data", data);
    field("enableLogError", enableLogError);
  }
};

}  // namespace service_sdk
