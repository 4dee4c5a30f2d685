#pragma once

#include "core/timing/task_controller.h"

namespace game {

/// Counts seconds of game time upwards.
class TimeCounter : public ClassInstanceCore {
 public:
  /// With the second within the minute.
  Event<int> OnEverySecondsCount;
  Event<int> OnEveryTotalSecondsCount;
  /// With the minute just completed.
  Event<int> OnEveryMinutesCount;
  Event<> OnCounterStart;
  Event<> OnCounterEnd;

  void StartCounting(int totalSeconds, int endSeconds);
  void StartCounting(int endSeconds) { StartCounting(0, endSeconds); }
  void StopCounting() { routine_.Stop(); }
  void ContinueCounting() { RestartRoutine(routine_, Count()); }

 private:
  Routine Count();

  RoutineHandle routine_;
  int totalSeconds_ = 0;
  int endSeconds_ = 0;
};

/// Notices two events within a window of real time.
class DoubleTriggeredTracker : public ClassInstanceCore {
 public:
  explicit DoubleTriggeredTracker(int millisecondInterval)
      : millisecondInterval_(millisecondInterval) {}

  /// Stays set until its reader clears it.
  bool DoubleTriggered = false;

  void TrackEvent();

 private:
  Routine KeepWindowOpen();

  int millisecondInterval_;
  bool trackingState_ = false;
};

}  // namespace game
