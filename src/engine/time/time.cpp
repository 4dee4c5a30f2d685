/*
 * Keeps game time, real time and the wall clock, and converts wall-clock seconds to and from
 * calendar fields. `BeginFrame` is what advances the shared `Clocks`, so readings of game and real
 * time agree throughout a frame. The wall clock reads the machine until `SetNow` detaches it; from
 * then on it is a stored start plus real time.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace engine {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
/// A frame that took longer, say in a debugger, still moves the game by no more than this.
constexpr double kLongestGameFrame = 0.1;
/// About 30,000 years: beyond it the C library has no calendar.
constexpr double kFarthestDate = 1e12;

struct Clocks {
  double game = 0;
  double real = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  /// What a detached wall clock showed when the application started.
  std::optional<DateTime> wallStart;
};

DateTime MachineClock(bool isLocal) {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  if (isLocal) localtime_r(&now.tv_sec, &local);
  // `tm_gmtoff` is the local offset east of UTC in seconds, 7200 at two hours ahead. For UTC the
  // zeroed `local` adds nothing.
  return {static_cast<double>(now.tv_sec + local.tm_gmtoff) +
          static_cast<double>(now.tv_nsec) / 1e9};
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  std::tm calendar{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
  // `timegm` reads the fields as UTC, so no time zone shifts them, and carries over those out of
  // range: 30 February 2024 becomes 1 March.
  return {static_cast<double>(timegm(&calendar))};
}

DateTime::Calendar DateTime::ToCalendar() const {
  // Rounds down rather than towards zero, so -0.5 becomes -1, which is 23:59:59 on the last day of
  // 1969.
  const auto whole =
      Truncate<std::time_t>(std::floor(std::clamp(seconds, -kFarthestDate, kFarthestDate)));
  std::tm c{};
  gmtime_r(&whole, &c);
  // The C library counts years from 1900, and months and days of the year from 0.
  return {c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min, c.tm_sec, c.tm_yday + 1};
}

// Rounding down also holds before 1970: 90000 gives 86400, and -1 gives -86400.
DateTime DateTime::Date() const { return {std::floor(seconds / kSecondsPerDay) * kSecondsPerDay}; }

float Time::Delta(Clock clock) {
  const Clocks& clocks = Service<Clocks>();
  return clock == Clock::Game ? clocks.gameDelta : clocks.realDelta;
}

double Time::Elapsed(Clock clock) {
  const Clocks& clocks = Service<Clocks>();
  return clock == Clock::Game ? clocks.game : clocks.real;
}

std::int64_t Time::Frame() { return Service<Clocks>().frame; }

float Time::Scale() { return Service<Clocks>().scale; }

// A negative scale would run game time backwards, so it becomes 0, a standstill.
void Time::SetScale(float scale) { Service<Clocks>().scale = std::max(scale, 0.0f); }

DateTime Time::Now() {
  const Clocks& clocks = Service<Clocks>();
  return clocks.wallStart ? *clocks.wallStart + clocks.real : MachineClock(true);
}

// A detached clock has no time zone, so local time and UTC then read the same.
DateTime Time::UtcNow() { return Service<Clocks>().wallStart ? Now() : MachineClock(false); }

void Time::SetNow(DateTime now) {
  Clocks& clocks = Service<Clocks>();
  // Takes off the real time already passed, which `Now` adds again. With 40 seconds elapsed,
  // setting 1000 stores 960, and ten seconds later `Now` gives 1010.
  clocks.wallStart = now - clocks.real;
}

void Time::BeginFrame(double realSeconds) {
  Clocks& clocks = Service<Clocks>();
  // The limit applies before the scale: a frame of 0.5 seconds at scale 2 moves the game by 0.2,
  // while real time advances by the full 0.5.
  const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * clocks.scale;
  clocks.real += realSeconds;
  clocks.game += gameSeconds;
  clocks.realDelta = static_cast<float>(realSeconds);
  clocks.gameDelta = static_cast<float>(gameSeconds);
  ++clocks.frame;
}

}  // namespace engine
