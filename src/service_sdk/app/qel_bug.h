#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace service_sdk {

class QelBug {
 public:
  /// Uploads a bug report. Throws, and sends nothing, when one of the files cannot be read.
  static void Log(const std::string& name, const std::string& bugContent,
                  const std::vector<std::string>& filePaths, engine::Callback<> onSuccess,
                  engine::Callback<> onFail);
};

}  // namespace service_sdk
