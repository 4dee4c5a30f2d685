/*
 * Checks the countdown, the time stamps, the counter, the double trigger and the timers by letting
 * a known time pass and comparing what was reported. Callbacks append to a string or a list, so
 * one comparison covers values, order and number of calls.
 */
#include <gmock/gmock.h>

#include "core/timing/constant.h"
#include "core/timing/realtime_countdown.h"
#include "core/timing/time_counter.h"
#include "core/timing/timer.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class CountdownTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start();
    countdown->OnEverySecondCount.AddListener(
        owner, [this](TimeSpan left) { calls.push_back(fmt::format("{:.1f}", left)); });
    countdown->OnCountdownEnd.AddListener(owner, [this] { calls.emplace_back("end"); });
  }

  Referable owner;
  std::unique_ptr<RealtimeCountdown> countdown = std::make_unique<RealtimeCountdown>();
  std::vector<std::string> calls;
};

TEST_F(CountdownTest, TicksOnRealTimeAndEndsATickLate) {
  // With the game's time stopped, ticks can come from real time alone.
  Time::SetScale(0);
  countdown->StartCountdown(Time::Now() + 100);
  // A new start replaces the running countdown: 100.0 is reported once, at its own start, and does
  // not tick on.
  countdown->StartCountdown(Time::Now() + 2.5);
  session.Wait(2.9);
  // Reports come at 0, 1 and 2 s. The end at 2.5 s has passed by now but is noticed at the tick at
  // 3 s.
  EXPECT_THAT(calls, ElementsAre("100.0", "2.5", "1.5", "0.5"));
  session.Wait(5);
  EXPECT_EQ(calls.back(), "end");
  // Nothing more follows the end in the remaining time.
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(CountdownTest, AnEndWithinASecondIsReachedInsideTheStart) {
  countdown->StartCountdown(Time::Now() + 0.4);
  // No time passes between the start and this check, and the 0.4 s left are not reported as a
  // tick.
  EXPECT_THAT(calls, ElementsAre("end"));
}

TEST_F(CountdownTest, EndsWithItsOwner) {
  countdown->StartCountdown(Time::Now() + 2);
  // The owner of the listeners lives on, so the silence comes from the countdown's own end.
  countdown.reset();
  session.Wait(5);
  EXPECT_THAT(calls, ElementsAre("2.0"));
}

using TimingTest = EngineTest;

TEST_F(TimingTest, StampsCountFrom2024InSteps) {
  EXPECT_EQ(ToStamp(DateTime::Of(2024, 1, 2)), 86400);
  // The stamp is about 76 million seconds here, where neighbouring floats lie 8 apart, so second
  // 11 comes back as 8.
  EXPECT_EQ(FromStamp(ToStamp(DateTime::Of(2026, 6, 1, 0, 0, 11))),
            DateTime::Of(2026, 6, 1, 0, 0, 8));
}

TEST_F(TimingTest, ACounterReportsSecondsAndMinutes) {
  TimeCounter counter;
  std::string calls;
  counter.OnEverySecondsCount.AddListener(counter, [&](int s) { calls += fmt::format("{} ", s); });
  counter.OnEveryMinutesCount.AddListener(counter, [&](int m) { calls += fmt::format("m{} ", m); });
  counter.OnCounterEnd.AddListener(counter, [&] { calls += "end"; });
  counter.StartCounting(58, 61);
  RunSeconds(10);
  // Seconds restart at 60, so 60 and 61 read as 0 and 1. The minute is reported just before that
  // 0, and the last second still comes before the end.
  EXPECT_EQ(calls, "58 59 m0 0 1 end");
}

TEST_F(TimingTest, OnlyTwoEventsInOneWindowAreADouble) {
  DoubleTriggeredTracker tracker(300);
  tracker.TrackEvent();
  // Longer than the window of 300 ms, so the next event opens a new one instead of completing the
  // first.
  RunSeconds(0.4);
  tracker.TrackEvent();
  EXPECT_FALSE(tracker.DoubleTriggered);
  tracker.TrackEvent();
  EXPECT_TRUE(tracker.DoubleTriggered);
}

TEST_F(TimingTest, APausedTimerFiresThatMuchLater) {
  const Referable owner;
  int fired = 0;
  TimerManager& timers = TimerManager::Instance();
  const auto timer = timers.Register(1, {owner, [&] { ++fired; }});
  RunSeconds(0.5);
  timers.PuaseTimer(*timer);
  RunSeconds(3);
  timers.ResumeTimer(*timer);
  // 0.5 s before the pause and 0.4 s after it make 0.9 s of the timer's one second. If the pause
  // counted, it would have fired by now.
  RunSeconds(0.4);
  EXPECT_EQ(fired, 0);
  RunSeconds(3);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace game
