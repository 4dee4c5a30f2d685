#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine {

/// Logs an exception that came from outside and has been dealt with. It is not counted.
void LogException(std::string_view where, std::string_view what);

/// Raised with the place and the message of each exception that this thread logs or reports.
Event<const std::string&, const std::string&>& ExceptionLogged();

}  // namespace engine
