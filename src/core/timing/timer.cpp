/*
 * Times callbacks by comparing a clock with a start time instead of adding up frames. On each
 * update the manager takes in the waiting timers, updates a copy of its list and then drops those
 * that are done. Pausing and cancelling only store the elapsed time in the timer; the next update
 * acts on it.
 */
#include "core/timing/timer.h"

namespace game {

Timer::Timer(float seconds, Callback<> onComplete, Callback<float> onUpdate, bool loops,
             bool useRealTime, const Component* autoDestroyOwner)
    : duration(seconds),
      isLooped(loops),
      usesRealTime(useRealTime),
      onComplete_(std::move(onComplete)),
      onUpdate_(std::move(onUpdate)),
      autoDestroyOwner_(autoDestroyOwner),
      hasAutoDestroyOwner_(autoDestroyOwner != nullptr) {}

void Timer::Cancel() {
  if (isDone()) return;
  // Read before the pause is cleared, since a paused timer's elapsed time comes from there.
  timeElapsedBeforeCancel_ = GetTimeElapsed();
  timeElapsedBeforePause_.reset();
}

void Timer::Pause() {
  if (!isPaused() && !isDone()) timeElapsedBeforePause_ = GetTimeElapsed();
}

void Timer::Resume() {
  if (!isDone()) timeElapsedBeforePause_.reset();
}

float Timer::GetTimeElapsed() const {
  if (isCompleted_ || Now() >= GetFireTime()) return duration;
  const auto running = static_cast<float>(Now() - startTime_);
  return timeElapsedBeforeCancel_.value_or(timeElapsedBeforePause_.value_or(running));
}

void Timer::Update() {
  if (isDone()) return;
  const double sinceLastUpdate = Now() - std::exchange(lastUpdateTime_, Now());
  if (isPaused()) {
    // Moving the start along keeps the time left unchanged: with start 10 and duration 5, a pause
    // of 2 moves the fire time from 15 to 17.
    startTime_ += sinceLastUpdate;
    return;
  }
  onUpdate_(GetTimeElapsed());
  if (Now() < GetFireTime()) return;
  onComplete_();
  if (isLooped) {
    // The next round starts from this update, not from the planned fire time: a 1 second loop that
    // fires at 1.05 fires next at 2.05 or later.
    startTime_ = Now();
  } else {
    isCompleted_ = true;
  }
}

std::shared_ptr<Timer> TimerManager::Register(float duration, Callback<> onComplete,
                                              Callback<float> onUpdate, bool isLooped,
                                              bool useRealTime, const Component* autoDestroyOwner) {
  auto timer = std::make_shared<Timer>(duration, std::move(onComplete), std::move(onUpdate),
                                       isLooped, useRealTime, autoDestroyOwner);
  RegisterTimer(timer);
  return timer;
}

void TimerManager::CancelTimer(Timer& timer) {
  if (Holds(timer)) timer.Cancel();
}

void TimerManager::PuaseTimer(Timer& timer) {
  if (Holds(timer)) timer.Pause();
}

void TimerManager::ResumeTimer(Timer& timer) {
  if (Holds(timer)) timer.Resume();
}

void TimerManager::CancelAllTimers() {
  for (const auto& timer : std::exchange(timers_, {})) timer->Cancel();
  timersToAdd_.clear();
}

void TimerManager::PauseAllTimers() {
  for (const auto& timer : timers_) timer->Pause();
}

void TimerManager::ResumeAllTimers() {
  for (const auto& timer : timers_) timer->Resume();
}

void TimerManager::Update() {
  for (auto& timer : std::exchange(timersToAdd_, {})) timers_.push_back(std::move(timer));
  // A callback may change the list.
  for (const auto& timer : std::vector(timers_)) timer->Update();
  // Runs after the updates, so a timer that a callback cancels leaves in the same frame.
  std::erase_if(timers_, [](const auto& timer) { return timer->isDone(); });
}

bool TimerManager::Holds(const Timer& timer) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&timer](const auto& held) { return held.get() == &timer; });
}

}  // namespace game
