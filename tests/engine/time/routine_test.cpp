/*
 * Runs coroutines on owners and components and checks when they resume, which clock they follow
 * and what ends them. The small routines at the top count their steps through references to a
 * test's locals, so a count tells exactly how far a routine got before it was stopped, destroyed
 * or broken off by an exception. The last test covers what a restart repeats and what it carries
 * on.
 */
#include "engine/time/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using RoutineTest = EngineTest;

// Awaits the same wait again on every round, and never ends by itself.
Routine Count(int& steps, Wait wait) {
  while (true) {
    ++steps;
    co_await wait;
  }
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Routine AwaitFailure(int& steps) {
  ++steps;
  co_await Fail();
  // Reached only if the exception from Fail were lost on its way through the co_await.
  ++steps;
}

// Goes on after asking for its object's destruction: Count still takes its first step at once,
// then is never resumed, which leaves steps at 1.
Routine DestroyOwnObject(SceneObject& object, int& steps) {
  co_await NextFrame();
  object.Destroy();
  co_await Count(steps, NextFrame());
}

Routine StepTwice(int& steps, Wait wait) {
  ++steps;
  co_await wait;
  ++steps;
}

Routine StartAfterAFrame(Owner& owner, int& steps, Wait wait, bool& isOpen) {
  co_await NextFrame();
  owner.StartRoutine(StepTwice(steps, std::move(wait)));
  // Set after the start, so the condition is still false when the new routine begins to wait, and
  // true within the same frame.
  isOpen = true;
}

/// Runs `onUpdate` once, in its first update.
class Starter : public Component {
 public:
  std::function<void()> onUpdate;

 private:
  void Update() override {
    // Empties onUpdate before running it, so the next update finds nothing to call.
    if (onUpdate) std::exchange(onUpdate, {})();
  }
};

// Even a wait of no length, or a condition already true by the end of the frame, must not resume
// in the frame that began it. The counts are thus 1 after the first frame and 2 after the second,
// wherever the routine was started.
TEST_F(RoutineTest, AWaitLastsAtLeastUntilTheNextFrame) {
  using MakeWait = std::function<Wait(const bool& isOpen)>;
  const MakeWait waits[]{
      [](const bool&) { return NextFrame(); },
      [](const bool&) { return Seconds(0); },
      [](const bool&) { return RealSeconds(0); },
      [](const bool& isOpen) { return Until([&isOpen] { return isOpen; }); },
  };
  for (const MakeWait& wait : waits) {
    SCOPED_TRACE(&wait - waits);
    int fromUpdate = 0;
    int fromRoutine = 0;
    bool isOpenForUpdate = false;
    bool isOpenForRoutine = false;
    Starter& starter = Spawn<Starter>();
    // Started in the frame's updates, ahead of its routines, and by a routine as they run; each
    // condition comes true in the same frame.
    starter.onUpdate = [&] {
      starter.StartRoutine(StepTwice(fromUpdate, wait(isOpenForUpdate)));
      isOpenForUpdate = true;
    };
    starter.StartRoutine(
        StartAfterAFrame(starter, fromRoutine, wait(isOpenForRoutine), isOpenForRoutine));
    RunFrames();
    EXPECT_EQ(std::pair(fromUpdate, fromRoutine), std::pair(1, 1));
    RunFrames();
    EXPECT_EQ(std::pair(fromUpdate, fromRoutine), std::pair(2, 2));
    starter.Object().Destroy();
  }
}

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndWaitsFollowTheirClock) {
  Owner owner;
  int game = 0;
  int real = 0;
  Time::SetScale(0.5f);
  owner.StartRoutine(Count(game, Seconds(0.1)));
  owner.StartRoutine(Count(real, RealSeconds(0.1)));
  EXPECT_EQ(game, 1);
  RunSeconds(1);
  // One real second at half speed is 0.5 game seconds: five waits of 0.1 and the step taken at the
  // start make 6. The real clock gives 10 + 1.
  EXPECT_EQ(game, 6);
  EXPECT_EQ(real, 11);
}

// Each count stays at its first step. Switching the object on again does not revive a routine that
// switching it off has ended.
TEST_F(RoutineTest, EndsWhenStoppedSwitchedOffOrDestroyedFromWithin) {
  int stopped = 0;
  int switchedOff = 0;
  int destroyed = 0;
  Component& a = Spawn<Component>();
  Component& b = Spawn<Component>();
  RoutineHandle handle = b.StartRoutine(Count(stopped, NextFrame()));
  a.StartRoutine(Count(switchedOff, NextFrame()));
  b.StartRoutine(DestroyOwnObject(b.Object(), destroyed));
  handle.Stop();
  a.Object().SetActive(false);
  a.Object().SetActive(true);
  RunFrames(5);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(std::tuple(stopped, switchedOff, destroyed), std::tuple(1, 1, 1));
}

TEST_F(RoutineTest, AnExceptionEndsTheAwaitingRoutinesAndIsCounted) {
  Owner owner;
  int steps = 0;
  const RoutineHandle handle = owner.StartRoutine(AwaitFailure(steps));
  RunFrames(3);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handle.IsRunning());
  // Two routines end by the one exception, but it counts as one failure.
  EXPECT_EQ(TakeFailureCount(), 1);
}

TEST_F(RoutineTest, ARestartRepeatsTheDiceAndCarriesTheWallClockOn) {
  const int roll = Random::Range(0, 1'000'000);
  RunSeconds(2.5);
  // The argument is the time that passes between the two runs, here one day.
  Restart(24 * 60 * 60);
  EXPECT_EQ(Random::Range(0, 1'000'000), roll);
  const DateTime::Calendar now = Time::Now().ToCalendar();
  // The day and the 2.5 seconds lead from 1 June to second 2 of 2 June. January to May have 151
  // days in a common year, so that is day 153.
  EXPECT_EQ(std::tuple(now.month, now.day, now.hour, now.second, now.dayOfYear),
            std::tuple(6, 2, 12, 2, 153));
}

}  // namespace
}  // namespace engine
