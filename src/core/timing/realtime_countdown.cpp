/*
 * Runs a countdown as a routine that measures the time left against the wall clock on each tick,
 * so late ticks do not add up to drift.
 */
#include "core/timing/realtime_countdown.h"

#include "core/save/data_controller.h"

namespace game {

void RealtimeCountdown::StartCountdown(DateTime countTo) {
  RestartRoutine(routine_, Count(countTo, RealSeconds(1)));
  Data().SaveData();
}

void RealtimeCountdown::StartCountdown(DateTime countTo, float /*delaytime*/) {
  RestartRoutine(routine_, Count(countTo, NextFrame()));
}

void RealtimeCountdown::StopCountdown() {
  routine_.Stop();
  // The stopped routine cannot clear the flag itself, nor does it raise OnCountdownEnd.
  isCounting_ = false;
}

Routine RealtimeCountdown::Count(DateTime countTo, Wait tick) {
  endTime_ = countTo;
  remainingTime_ = endTime_ - Time::Now();
  isCounting_ = true;
  while (remainingTime_ >= 1) {
    remainingTime_ = endTime_ - Time::Now();
    OnEverySecondCount(remainingTime_);
    co_await tick;
  }
  isCounting_ = false;
  OnCountdownEnd();
}

}  // namespace game
