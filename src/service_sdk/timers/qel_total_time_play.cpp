#include "service_sdk/timers/qel_total_time_play.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace service_sdk {

void QelTotalTimePlay::OnLoadGame() {
  QelDuration::OnLoadGame();
  if (!Exist(key)) Start(key);
}

int QelTotalTimePlay::GetDuration(const std::string& of) {
  // The start stamp is left alone, so that reading does not round away or add to the running time.
  if (of == key && Exist(key)) duration[key] += std::exchange(totalPauseTime, 0);
  return QelDuration::GetDuration(of);
}

void QelTotalTimePlay::OnAppPause(bool paused) {
  isApplicationPaused = paused;
  QelDuration::OnAppPause(paused);
  if (paused && isMarkApplicationPause) {
    StartPause();
  } else if (!paused && !isMarkApplicationPause) {
    CaculaTimePause();
  }
}

void QelTotalTimePlay::MarkPause() {
  isMarkApplicationPause = true;
  if (isApplicationPaused) StartPause();
}

void QelTotalTimePlay::MarkResume() {
  isMarkApplicationPause = false;
  if (!isApplicationPaused) CaculaTimePause();
}

void QelTotalTimePlay::StartPause() {
  timeStartPause = GetCurrentTime();
  isMarkApplicationPause = false;
}

void QelTotalTimePlay::CaculaTimePause() {
  if (!timeStartPause) return;
  // A clock that was set back takes no play time away.
  const engine::TimeSpan pause = std::max(GetCurrentTime() - *timeStartPause, 0.0);
  totalPauseTime += static_cast<float>(std::trunc(pause));
  timeStartPause.reset();
}

}  // namespace service_sdk
