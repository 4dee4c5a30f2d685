#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"

namespace service_sdk {

/// Receives a `StatusCode` or an HTTP status, and a message.
using ErrorCallback = engine::Callback<std::int64_t, const std::string&>;

}  // namespace service_sdk
