#include "service_sdk/utilities/utils.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/digest.h"
#include "engine/base/math.h"

namespace service_sdk {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr std::size_t kRandomBytesPerDraw = 16;
constexpr std::string_view kNonceAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

engine::DateTime Epoch() { return engine::DateTime::Of(2000, 1, 1); }

std::string TwoDigits(int number) {
  return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

std::string FormatClock(int hours, int minutes, int seconds) {
  const std::string rest = TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return hours == 0 ? rest : fmt::format("{}:{}", hours, rest);
}

}  // namespace

double Utils::ConvertToUnixTime(engine::DateTime dateTime) { return dateTime - Epoch(); }

engine::DateTime Utils::ConvertFromUnixTime(double seconds) { return Epoch() + seconds; }

int Utils::GetHours(float totalSeconds) { return engine::Truncate(totalSeconds / kHour); }

int Utils::GetMinutes(float totalSeconds) { return GetSeconds(totalSeconds / kMinute); }

int Utils::GetSeconds(float totalSeconds) {
  return engine::Truncate(std::fmod(totalSeconds, static_cast<float>(kMinute)));
}

std::string Utils::FormatTime(int timeMinute) {
  return FormatClock(timeMinute / kMinute, timeMinute % kMinute, 0);
}

std::string Utils::FormatTimeSecond(int timeSecond) {
  return FormatClock(timeSecond / kHour, timeSecond / kMinute % kMinute, timeSecond % kMinute);
}

std::u16string Utils::XOROperator(std::u16string input, std::u16string_view key) {
  if (key.empty()) throw std::invalid_argument("The key must not be empty");
  for (std::size_t i = 0; i < input.size(); ++i) input[i] ^= key[i % key.size()];
  return input;
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  return engine::Sha256Hex(rawNonce);
}

std::string Utils::GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string nonce;
  while (std::ssize(nonce) < length) {
    for (const unsigned char byte : engine::SecureRandomBytes(kRandomBytesPerDraw)) {
      if (byte < kNonceAlphabet.size()) nonce += kNonceAlphabet[byte];
    }
  }
  return nonce.substr(0, length);
}

}  // namespace service_sdk
