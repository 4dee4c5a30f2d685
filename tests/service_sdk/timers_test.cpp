/*
 * Checks the play-time and duration timers by moving a simulated application through time and
 * reading them back, with restarts and pauses in between. Step and Play pass time in the running
 * app, while PauseFor moves the clock only while the app is paused, so a test decides which
 * seconds a timer gets to see.
 */
#include "service_sdk/timers/timers.h"

#include "engine/storage/preferences.h"
#include "service_sdk/sdk_test.h"
#include "service_sdk/timers/qel_total_time_play.h"

namespace service_sdk {
namespace {

using engine::Preferences;

class TimersTest : public SdkTest {
 protected:
  void PauseFor(double seconds) {
    app->SetPaused(true);
    engine::Time::SetNow(engine::Time::Now() + seconds);
    app->SetPaused(false);
  }
};

TEST_F(TimersTest, KeysAreSavedInWholeSecondsAndGoOnAfterARestart) {
  app->Step(1 - engine::Time::Elapsed(engine::Clock::Real));
  // By Quit "a" has run 1 + 2.5 = 3.5 seconds and "b" 2.5. They are stored as 4.0 and 2.0, so both
  // halves go to the even number. After the restart "a" goes on from the stored 4 and reaches 7.
  DurationWatcher::StartWatch("a");
  app->Step(1);
  DurationWatcher::StartWatch("b");
  SingleDurationWatcher::StartWatch("unsaved");
  app->Step(2.5);
  app->Quit();
  EXPECT_EQ(Preferences::GetString("DurationWatcher"), R"({"a":4.0,"b":2.0})");

  Restart(1000);
  StartClient({});
  Play(3);
  EXPECT_EQ(DurationWatcher::StopWatch("a"), 7);
  EXPECT_EQ(DurationWatcher::StopWatch("a"), 0);
  EXPECT_FALSE(SingleDurationWatcher::ExistKey("unsaved"));
  EXPECT_EQ(Client().GetTotalTimePlay(), 7);
}

TEST_F(TimersTest, ASingleKeyTimerForgetsTheKeyBeforeAndEndsTheLastOnReading) {
  SingleDurationWatcher::StartWatch("a");
  SingleDurationWatcher::StartWatch("b");
  Play(2);
  EXPECT_EQ(SingleDurationWatcher::GetCurrentDuration("a"), 0);
  EXPECT_EQ(SingleDurationWatcher::GetLast(), 2);
  EXPECT_EQ(SingleDurationWatcher::GetLast(), 0);
}

TEST_F(TimersTest, ADamagedStoreIsLoggedAndTheTimerCountsOn) {
  Preferences::SetString("QelTotalTimePlay", R"({"time_play_no_pause":"x"})");
  Restart();
  StartClient({});
  Play(2);
  EXPECT_TRUE(WasLogged("QelDuration From Cache: "));
  EXPECT_EQ(Client().GetTotalTimePlay(), 2);
}

TEST_F(TimersTest, OnlyAMarkedPauseCountsAsPlay) {
  PauseFor(100);
  EXPECT_EQ(Client().GetTotalTimePlay(), 0);
  Client().MarkPause();
  PauseFor(40.5);
  Client().MarkResume();
  EXPECT_EQ(Client().GetTotalTimePlay(), 40);
  PauseFor(100);
  EXPECT_EQ(Client().GetTotalTimePlay(), 40);
}

TEST_F(TimersTest, ReadingThePlayTimeDoesNotChangeIt) {
  // If a read rounded the running total, steps of 0.1 would stay at 0 and steps of 0.6 would give
  // 50, instead of 5 and 30.
  for (const double interval : {0.1, 0.6}) {
    const int before = Client().GetTotalTimePlay();
    for (int i = 0; i < 50; ++i) {
      Play(interval);
      Client().GetTotalTimePlay();
    }
    EXPECT_EQ(Client().GetTotalTimePlay() - before, std::lround(50 * interval));
  }
}

}  // namespace
}  // namespace service_sdk
