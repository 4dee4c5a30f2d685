#pragma once

#include <string>
#include <string_view>

#include "engine/time/time.h"

namespace service_sdk {

/// Times, texts and nonces, for the application's use.
class Utils {
 public:
  /// Despite their names, these two count from 2000-01-01 00:00 UTC.
  static double ConvertToUnixTime(engine::DateTime dateTime);
  static engine::DateTime ConvertFromUnixTime(double seconds);

  static int GetHours(float totalSeconds);
  static int GetMinutes(float totalSeconds);
  static int GetSeconds(float totalSeconds);
  /// "05:00", or from an hour on "2:05:00".
  static std::string FormatTime(int timeMinute);
  static std::string FormatTimeSecond(int timeSecond);

  /// Throws when the key is empty.
  static std::u16string XOROperator(std::u16string input, std::u16string_view key);
  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
  /// Throws unless the length is positive.
  static std::string GenerateRandomString(int length);
};

}  // namespace service_sdk
