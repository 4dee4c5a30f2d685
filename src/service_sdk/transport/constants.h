#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace service_sdk {

/// Settings that a login reply may replace for the rest of the run. Main loop only.
struct Constants {
  static Constants& Current() { return engine::Service<Constants>(); }

  int LogBatchSize = 10;
  /// Seconds between two score updates of ranking events.
  int DelayTimeSendScore = 20;
  /// Seconds between two logs of the play time; 0 for none.
  int DelaySendTimePlay = 0;
};

/// Besides these, a failure carries the HTTP status of its reply, or 0 when there was none.
struct StatusCode {
  /// The backend answered, but not with what was asked for.
  static constexpr std::int64_t Ok = 200;
  static constexpr std::int64_t Unauthorized = 401;
  static constexpr std::int64_t NotLogged = 403;
  /// Handling the reply threw.
  static constexpr std::int64_t Exception = 500;
  static constexpr std::int64_t ConnectionError = 502;
  static constexpr std::int64_t NoNetwork = 504;
  static constexpr std::int64_t Maintain = 600;
};

struct LanguageCode {
  static constexpr const char* en = "en";
  static constexpr const char* vi = "vi";
  static constexpr const char* zh = "zh";
  static constexpr const char* ko = "ko";
  static constexpr const char* fr = "fr";
  static constexpr const char* hi = "hi";
  static constexpr const char* it = "it";
  static constexpr const char* pt = "pt";
  static constexpr const char* ru = "ru";
  static constexpr const char* es = "es";
  static constexpr const char* th = "th";
};

}  // namespace service_sdk
