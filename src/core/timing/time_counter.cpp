/*
 * Counts game seconds upwards in a routine, and flags repeated events inside a real-time window.
 */
#include "core/timing/time_counter.h"

namespace game {

void TimeCounter::StartCounting(int totalSeconds, int endSeconds) {
  totalSeconds_ = totalSeconds;
  endSeconds_ = endSeconds;
  ContinueCounting();
}

Routine TimeCounter::Count() {
  constexpr int kMinute = 60;
  OnCounterStart();
  // The end counts too: 0 to 2 reports 0, 1 and 2.
  while (totalSeconds_ <= endSeconds_) {
    OnEverySecondsCount(totalSeconds_ % kMinute);
    OnEveryTotalSecondsCount(totalSeconds_);
    // Advancing before the wait lets ContinueCounting go on with the next second; at 60 the minute
    // passed on is 0.
    if (++totalSeconds_ % kMinute == 0) OnEveryMinutesCount(totalSeconds_ / kMinute - 1);
    co_await Seconds(1);
  }
  OnCounterEnd();
}

void DoubleTriggeredTracker::TrackEvent() {
  if (trackingState_) {
    DoubleTriggered = true;
  } else {
    StartRoutine(KeepWindowOpen());
  }
}

Routine DoubleTriggeredTracker::KeepWindowOpen() {
  trackingState_ = true;
  Log("tracking state: True");
  co_await RealSeconds(millisecondInterval_ / 1000.0);
  trackingState_ = false;
  Log("tracking state: False");
}

}  // namespace game
