/*
 * Runs coroutines in steps across frames. `RestartRoutine` runs the first step at once and lists
 * the run if it is not over; each `Wait` then records in the `RunningRoutine` which coroutine to
 * resume and when, and `ResumeRoutines` resumes those that are due. Routines that await one
 * another share one run, handed down through their promises, so the scheduler sees a single entry
 * however deep they nest.
 */
#include "engine/time/routine.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/base/service.h"

namespace engine {

/// A started routine together with those it awaits.
struct RunningRoutine {
  RunningRoutine(Owner& starter, Routine routine)
      : owner(starter), epoch(starter.routineEpoch_), root(std::move(routine)), next(root.handle_) {
    root.handle_.promise().run = this;
  }

  // Stopping everything only raises the owner's epoch: a run started in epoch 3 is over once the
  // owner is in epoch 4, and later ones are not affected.
  bool IsOver() const { return isEnded || !owner || owner->routineEpoch_ != epoch; }

  void Resume() {
    // `next` is the innermost waiting routine, which need not be the root.
    next.resume();
    if (!root.handle_.done()) return;
    isEnded = true;
    // Rethrows inside `Guard` the error that the promise of the root stored.
    Guard("routine", [this] { root.await_resume(); });
  }

  Ref<Owner> owner;
  unsigned epoch;
  Routine root;
  bool isEnded = false;

  std::coroutine_handle<> next;
  Wait wait;
  double wakeTime = 0;
  std::int64_t suspendedFrame = 0;
};

namespace {

/// Keeps rounding in the sum of frame times from costing a wait one more frame.
constexpr double kTimeTolerance = 1e-6;

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> running;
};

bool IsConditionMet(RunningRoutine& run) {
  try {
    return !run.wait.condition || run.wait.condition();
  } catch (...) {
    ReportException("routine");
    run.isEnded = true;
    return false;
  }
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle self) noexcept {
  const std::coroutine_handle<> caller = self.promise().caller;
  // A finished routine passes control straight to the one awaiting it. The root has no caller, so
  // `resume` returns to the scheduler.
  return caller ? caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  handle_.promise().run = caller.promise().run;
  handle_.promise().caller = caller;
  // Returning the handle starts the awaited routine at once, in the same frame.
  return handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Routine::Handle routine) {
  RunningRoutine& run = *routine.promise().run;
  run.next = routine;
  run.wakeTime = Time::Elapsed(clock) + seconds - kTimeTolerance;
  run.suspendedFrame = Time::Frame();
  run.wait = *this;
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->IsOver();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->isEnded = true;
}

RoutineHandle Owner::StartRoutine(Routine routine) {
  RoutineHandle handle;
  RestartRoutine(handle, std::move(routine));
  return handle;
}

void Owner::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  const auto run = std::make_shared<RunningRoutine>(*this, std::move(routine));
  // Set before the first step, which may itself stop or replace the routine through this handle.
  handle = RoutineHandle(run);
  run->Resume();
  // A routine that ended or was stopped in its first step is never listed.
  if (!run->IsOver()) Service<Scheduler>().running.push_back(run);
}

void ResumeRoutines() {
  auto& running = Service<Scheduler>().running;
  const std::int64_t frame = Time::Frame();
  const double gameTime = Time::Elapsed(Clock::Game);
  const double realTime = Time::Elapsed(Clock::Real);
  // A resumed routine may start others, which are appended to this list. Fixing the count leaves
  // them for the next call, and indexing survives a reallocation.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    RunningRoutine& run = *running[i];
    const bool isDue = run.wakeTime <= (run.wait.clock == Clock::Game ? gameTime : realTime);
    // The condition comes last, so it is not called before the time is up or after the run is
    // over. The frame test makes even a wait of zero seconds last until the next frame.
    if (isDue && run.suspendedFrame < frame && !run.IsOver() && IsConditionMet(run)) run.Resume();
  }
  // Removal waits until after the loop, since erasing inside it would shift the indices.
  std::erase_if(running, [](const auto& run) { return run->IsOver(); });
}

}  // namespace engine
