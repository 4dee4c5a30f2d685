#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/time/time.h"

namespace service_sdk {

class QelTime {
 public:
  /// From the client's clock while logged in, else from the backend. A reply that is no time calls
  /// neither callback.
  static void GetUTCTime(engine::Callback<engine::DateTime> onSuccess,
                         engine::Callback<const std::string&> onFail);
};

}  // namespace service_sdk
