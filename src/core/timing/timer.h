/*
 * Holds a timer's state and the manager that drives it. A timer works out its progress from its
 * clock when asked, while its callbacks run only in its update. The pause and cancel values double
 * as flags: having a value means being in that state. Once completed, cancelled or left by a
 * destroyed owner, a timer is done and ignores pause and resume.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/single_component_manager.h"

namespace game {

/// Fires after a duration, once or again and again. `TimerManager` keeps it running.
class Timer {
 public:
  Timer(float seconds, Callback<> onComplete, Callback<float> onUpdate, bool loops,
        bool useRealTime, const Component* autoDestroyOwner);

  const float duration;
  const bool isLooped;
  const bool usesRealTime;

  bool isCompleted() const { return isCompleted_; }
  bool isPaused() const { return timeElapsedBeforePause_.has_value(); }
  bool isCancelled() const { return timeElapsedBeforeCancel_.has_value(); }
  // The flag tells a destroyed owner from none given, as the reference is empty in both cases.
  bool isOwnerDestroyed() const { return hasAutoDestroyOwner_ && !autoDestroyOwner_; }
  bool isDone() const { return isCompleted() || isCancelled() || isOwnerDestroyed(); }

  void Cancel();
  void Pause();
  void Resume();

  double GetFireTime() const { return startTime_ + duration; }
  float GetTimeElapsed() const;
  float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
  // A zero duration counts as complete, which also avoids dividing by zero.
  float GetRatioComplete() const { return duration > 0 ? GetTimeElapsed() / duration : 1; }
  float GetRatioRemaining() const { return 1 - GetRatioComplete(); }

 private:
  friend class TimerManager;
  double Now() const { return Time::Elapsed(usesRealTime ? Clock::Real : Clock::Game); }
  void Update();

  Callback<> onComplete_;
  Callback<float> onUpdate_;
  Ref<const Component> autoDestroyOwner_;
  bool hasAutoDestroyOwner_;
  // Runs from construction, not from the frame in which the timer joins the manager. The
  // initialiser calls Now(), which reads usesRealTime, so that member must stay declared above.
  double startTime_ = Now();
  // Refreshed on running updates too, so a pause shifts the start only by the time since the last
  // update.
  double lastUpdateTime_ = Now();
  std::optional<float> timeElapsedBeforeCancel_;
  std::optional<float> timeElapsedBeforePause_;
  bool isCompleted_ = false;
};

/// Updates timers. One joins in the frame after it is registered, and only from then on does the
/// manager cancel, pause or resume it.
class TimerManager : public SingleComponentManager<TimerManager> {
 public:
  static constexpr const char* kName = "TimerManager";

  std::shared_ptr<Timer> Register(float duration, Callback<> onComplete,
                                  Callback<float> onUpdate = {}, bool isLooped = false,
                                  bool useRealTime = false,
                                  const Component* autoDestroyOwner = nullptr);
  void RegisterTimer(std::shared_ptr<Timer> timer) { timersToAdd_.push_back(std::move(timer)); }

  void CancelTimer(Timer& timer);
  void PuaseTimer(Timer& timer);
  void ResumeTimer(Timer& timer);
  void CancelAllTimers();
  void PauseAllTimers();
  void ResumeAllTimers();

  using SingleComponentManager::Init;
  void Init() override {}
  void Uninit() override {}

 private:
  void Update() override;
  bool Holds(const Timer& timer) const;

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Timer>> timersToAdd_;
};

}  // namespace game
