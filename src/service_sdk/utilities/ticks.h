#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/time/time.h"

namespace service_sdk {

/// The backend counts time in ticks of 100 ns since 0001-01-01.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// The end of the year 9999.
inline constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

inline engine::DateTime DateTimeFromTicks(std::int64_t ticks) {
  constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;
  const std::int64_t since1970 = std::clamp<std::int64_t>(ticks, 0, kLastTick) - kTicksAt1970;
  // Whole seconds first, since a double cannot hold every tick of these years.
  const std::int64_t seconds = since1970 / kTicksPerSecond;
  const std::int64_t rest = since1970 % kTicksPerSecond;
  return {static_cast<double>(seconds) + static_cast<double>(rest) / kTicksPerSecond};
}

/// Wraps around, where a plain sum of numbers from outside could overflow.
constexpr std::int64_t WrappingSum(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace service_sdk
