#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/ref.h"
#include "engine/time/time.h"

namespace engine {

struct RunningRoutine;

/// Timed steps written as a coroutine. It does nothing until an `Owner` starts it or another
/// routine awaits it. Take parameters by value (objects as `Ref`), and never make a capturing
/// lambda a routine: references and captures do not survive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend struct RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine can `co_await`. A wait that suspends lasts at least until the next frame.
struct Wait {
  double seconds = 0;
  Clock clock = Clock::Real;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}
};

inline Wait Seconds(double seconds) { return {seconds, Clock::Game, {}}; }
inline Wait RealSeconds(double seconds) { return {seconds, Clock::Real, {}}; }
inline Wait NextFrame() { return {}; }
/// Tests `condition` at once and then in every frame.
inline Wait Until(std::function<bool()> condition) {
  return {0, Clock::Real, std::move(condition)};
}

/// Names a started routine; harmless when empty or when the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// A routine that stops itself still runs on to its next wait.
  void Stop();

 private:
  friend class Owner;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : run_(std::move(run)) {}

  std::weak_ptr<RunningRoutine> run_;
};

/// Something that runs routines; they end with it.
class Owner : public Referable {
 public:
  /// Runs the first step inside this call.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops the routine in `handle`, if any, and puts the new one there.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines() { ++routineEpoch_; }

 private:
  friend struct RunningRoutine;
  unsigned routineEpoch_ = 0;
};

/// Resumes every routine whose wait is over, the oldest first.
void ResumeRoutines();

}  // namespace engine
