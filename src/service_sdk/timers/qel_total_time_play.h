#pragma once

#include <optional>

#include "engine/time/time.h"
#include "service_sdk/timers/qel_duration.h"

namespace service_sdk {

/// Play time since the first launch. It includes marked pauses, such as the one for an advert that
/// sends the application to the background.
class QelTotalTimePlay : public SharedDuration<QelTotalTimePlay> {
 public:
  static constexpr const char* key = "time_play_no_pause";
  static constexpr const char* kPreference = "QelTotalTimePlay";

  QelTotalTimePlay() : SharedDuration(kPreference, QelDurationMode::SingleKey) {}

  static int GetTotalTimePlay() { return GetInstance().GetCurrentTotalTimePlay(); }
  int GetCurrentTotalTimePlay() { return GetDuration(key); }

  /// The next pause, or the rest of this one, counts.
  void MarkPause();
  void MarkResume();
  void StartPause();
  /// Ends the marked pause, if one is running, and credits it.
  void CaculaTimePause();

  void OnLoadGame() override;
  int GetDuration(const std::string& of) override;
  void OnAppPause(bool paused) override;
  virtual engine::DateTime GetCurrentTime() const { return engine::Time::Now(); }

 private:
  bool isApplicationPaused = false;
  bool isMarkApplicationPause = false;
  std::optional<engine::DateTime> timeStartPause;
  /// Whole seconds of marked pauses that the timer has yet to take in.
  float totalPauseTime = 0;
};

}  // namespace service_sdk
