#pragma once

#include "core/timing/task_controller.h"

namespace game {

/// Counts down to a moment on the wall clock. Its owner keeps it as a member, so it ends with the
/// owner, and stores the start, so it can be resumed after a restart.
class RealtimeCountdown : public ClassInstanceCore {
 public:
  /// Raised one tick after the tick that had less than a second left.
  Event<> OnCountdownEnd;
  Event<TimeSpan> OnEverySecondCount;

  /// Ticks at once and then every real second, and saves the game. It replaces a running count; an
  /// end less than a second away is reached inside this call.
  void StartCountdown(DateTime countTo);
  /// Ticks in every frame, whatever `delaytime` is, and does not save.
  void StartCountdown(DateTime countTo, float delaytime);
  void StopCountdown();

  bool IsCounting() const { return isCounting_; }
  DateTime EndTime() const { return endTime_; }
  /// As of the last tick.
  TimeSpan RemainingTime() const { return remainingTime_; }

 private:
  Routine Count(DateTime countTo, Wait tick);

  DateTime endTime_;
  TimeSpan remainingTime_ = 0;
  RoutineHandle routine_;
  bool isCounting_ = false;
};

}  // namespace game
