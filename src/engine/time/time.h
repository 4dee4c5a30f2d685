#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of time in seconds.
using TimeSpan = double;

/// A reading of a wall clock, without a time zone.
struct DateTime {
  /// Seconds since the clock showed 1970-01-01 00:00.
  double seconds = 0;

  struct Calendar {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// 1 on the first of January.
    int dayOfYear = 1;
  };

  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  Calendar ToCalendar() const;
  /// The midnight with which this day began.
  DateTime Date() const;

  constexpr DateTime operator+(TimeSpan span) const { return {seconds + span}; }
  constexpr DateTime operator-(TimeSpan span) const { return {seconds - span}; }
  constexpr TimeSpan operator-(DateTime other) const { return seconds - other.seconds; }
  auto operator<=>(const DateTime&) const = default;
};

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// The application's clocks. Game and real time stand still within a frame.
class Time {
 public:
  /// The length of this frame.
  static float Delta(Clock clock = Clock::Game);
  /// Seconds since the application started.
  static double Elapsed(Clock clock = Clock::Game);
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  /// The device's local clock.
  static DateTime Now();
  static DateTime UtcNow();
  /// Detaches the wall clock from the machine's: it now shows `now` and advances with real time.
  static void SetNow(DateTime now);

 private:
  friend class Application;
  static void BeginFrame(double realSeconds);
};

}  // namespace engine
