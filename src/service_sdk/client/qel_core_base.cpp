// The client's life: waking, the clocks, pauses, scene changes and the end.

#include "service_sdk/client/qel_core_base.h"

#include "engine/base/exception_log.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "service_sdk/analytics/qel_analytics.h"
#include "service_sdk/app/qel_error_log.h"
#include "service_sdk/app/qel_tester.h"
#include "service_sdk/timers/qel_total_time_play.h"
#include "service_sdk/timers/timers.h"
#include "service_sdk/users/qel_user.h"

namespace service_sdk {
namespace {

/// A pause of this many seconds ends the session.
constexpr int kPauseTimeOut = 1800;
constexpr float kAdjustInvokeTime = 30;
constexpr int kRetryAdjustNum = 5;
/// With the time to break off what is left, quitting takes less than two seconds.
constexpr double kQuitPatience = 1.7;

void SetSceneProperty(const std::string& name) {
  QelUser::SetUserProperties({Property(PropertyPreset::scene, name)});
}

template <class... Timers, class Step>
void ForTimers(Step step) {
  (step(Timers::GetInstance()), ...);
}

}  // namespace

QelCoreBase::QelCoreBase(BackendSettings settings)
    : appId(settings.appId), settings_(std::move(settings)) {}

void QelCoreBase::Awake() {
  wakeTime_ = engine::Time::Elapsed(engine::Clock::Real);
  engine::ExceptionLogged().AddListener(*this,
                                        [this](const std::string& where, const std::string& what) {
                                          HandleException(what, where, engine::LogLevel::Exception);
                                        });
  engine::Scenes::ActiveChanged().AddListener(
      *this, std::bind_front(&QelCoreBase::ActiveSceneChanged, this));
  instance = this;
  DomainHelper::Configure(settings_);
  DomainHelper::SetDomain(environment);
  OpenTransport(GetResponseResolver());
}

void QelCoreBase::Start() {
  ForTimers<QelTaskQuestDuration, QelLevelDuration, QelLevelMiniGameDuration, QelSessionTime,
            DurationWatcher, SingleDurationWatcher, QelTotalTimePlay>(
      [](QelDuration& timer) { timer.OnLoadGame(); });
}

void QelCoreBase::FixedUpdate() {
  timeSendScore += engine::Time::Delta();
  const int period = Constants::Current().DelaySendTimePlay;
  if (period <= 0) return;
  timePlay += engine::Time::Delta();
  if (timePlay >= static_cast<float>(period)) {
    QelAnalytics::TimePlayRealTimeLog(std::exchange(timePlay, 0));
  }
}

int QelCoreBase::TimeCount() const {
  return engine::Truncate(engine::Time::Elapsed(engine::Clock::Real) - wakeTime_);
}

bool QelCoreBase::IsAllowSendScore() const {
  return timeSendScore >= static_cast<float>(Constants::Current().DelayTimeSendScore);
}

int QelCoreBase::GetTotalTimePlay() const { return QelTotalTimePlay::GetTotalTimePlay(); }

void QelCoreBase::MarkPause() { QelTotalTimePlay::GetInstance().MarkPause(); }

void QelCoreBase::MarkResume() { QelTotalTimePlay::GetInstance().MarkResume(); }

void QelCoreBase::SetFunctionGetAdjustId(const engine::Referable& owner,
                                         std::function<std::string()> getter) {
  GetAdjustIdFunc = {};
  if (getter) GetAdjustIdFunc = {owner, [getter](std::string& id) { id = getter(); }};
  ScheduleGetAdjustId();
}

std::string QelCoreBase::GetAdjustId() const {
  std::string id;
  try {
    GetAdjustIdFunc.CallUnguarded(id);
  } catch (const std::exception&) {
    // An attribution service that is not ready has no id yet.
    id.clear();
  }
  return id;
}

void QelCoreBase::ScheduleGetAdjustId() {
  engine::DelayedCall(*this, kAdjustInvokeTime, [this] { InvokeGetAdjustId(); });
}

void QelCoreBase::InvokeGetAdjustId() {
  if (!GetAdjustIdFunc) return;
  const std::string id = GetAdjustId();
  if (!id.empty() && IsLoggedIn()) {
    QelUser::SetUserProperties({Property(PropertyPreset::qelid, id)});
  } else if (++retryAdjustCount <= kRetryAdjustNum) {
    ScheduleGetAdjustId();
  }
}

void QelCoreBase::SendAppInfo() {
  if (isTest) QelTester::SendAppInfo(appInfo);
}

void QelCoreBase::OnApplicationPause(bool isPaused) {
  ForTimers<QelLevelDuration, QelLevelMiniGameDuration, QelTaskQuestDuration, QelSessionTime,
            DurationWatcher, SingleDurationWatcher, QelTotalTimePlay>(
      [isPaused](QelDuration& timer) { timer.OnAppPause(isPaused); });
  if (!IsLoggedIn()) return;
  if (isPaused) {
    OnPause();
    SendOffScene();
    FlushEventQueue();
  } else {
    OnResume();
    SendActiveScene();
  }
}

void QelCoreBase::OnPause() { timeStartPause = engine::Time::Now(); }

void QelCoreBase::OnResume() {
  if (!timeStartPause) return;
  const int pauseTime = engine::Truncate(engine::Time::Now() - *timeStartPause);
  timeStartPause.reset();
  if (pauseTime >= kPauseTimeOut) StartNewSession();
}

void QelCoreBase::StartNewSession() {
  QelAnalytics::SessionTimeLog(IsNewUser());
  QelSessionTime::Restart();
}

void QelCoreBase::SendOffScene() { SetSceneProperty(""); }

void QelCoreBase::SendActiveScene() { SetSceneProperty(engine::Scenes::ActiveName()); }

void QelCoreBase::ActiveSceneChanged(const std::string& /*previous*/, const std::string& next) {
  SetSceneProperty(next);
  QelDuration& watcher = SceneDurationWatcher::GetInstance();
  if (const std::string left = watcher.GetLastKey().value_or(""); !left.empty()) {
    QelAnalytics::CounterLog({{left, watcher.GetLastDuration()}}, "scene_duration", "", "", "", "");
  }
  watcher.Start(next);
}

void QelCoreBase::HandleException(const std::string& condition, const std::string& stackTrace,
                                  engine::LogLevel type) {
  if (type != engine::LogLevel::Exception || !enableLogError) return;
  QelErrorLog::Log(engine::Scenes::ActiveName(), condition, stackTrace, type);
}

void QelCoreBase::OnApplicationQuit() {
  ForTimers<QelLevelDuration, QelLevelMiniGameDuration, QelTaskQuestDuration, QelSessionTime>(
      [](QelDuration& timer) { timer.OnAppQuit(); });
  SendOffScene();
  engine::Http::WaitForRequests(kQuitPatience);
  StopThreads();
}

void QelCoreBase::OnDestroy() { StopThreads(); }

}  // namespace service_sdk
