/*
 * Checks how events are written, timed, batched and resent. Logged events wait in a queue in the
 * client; a full batch leaves when there is a login and a network, while pausing or quitting also
 * sends a partial one. Most tests log numbered events, make the server or network fail in some
 * way, and compare what the server received with what is still queued. Bodies are decoded by a
 * separate MessagePack library, and one test pins the exact bytes.
 */
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/device/device.h"
#include "engine/net/network.h"
#include "service_sdk/analytics/qel_analytics.h"
#include "service_sdk/sdk_test.h"

namespace service_sdk {
namespace {

using Fault = Answer::Fault;
using Stopwatch = std::chrono::steady_clock;

// Real time, unlike the time that Play advances, so it can measure how long a call really blocks.
double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// The processor time of this thread, which other programs do not add to.
double ThreadSeconds() {
  std::timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Each event as "name key=value …", without the two parameters that all have. Another library
/// reads the bytes than the one that wrote them.
std::vector<std::string> Events(const std::string& batch) {
  // An event is a pair of its name and a list of name and value pairs. Every value must be a
  // string, since get throws on any other type.
  std::vector<std::string> events;
  for (const nlohmann::json& event : nlohmann::json::from_msgpack(batch)) {
    std::string text = event[0];
    // Starts at 2 to pass over utcTime and sdkVersion, which take the first two places.
    for (std::size_t i = 2; i < event[1].size(); ++i) {
      text += " " + event[1][i][0].get<std::string>() + "=" + event[1][i][1].get<std::string>();
    }
    events.push_back(text);
  }
  return events;
}

class AnalyticsTest : public SdkTest {
 protected:
  /// Events named by their numbers.
  void LogEvents(int count) {
    // The counter runs on between calls, so names stay unique within a test unless it resets the
    // counter.
    for (int i = 0; i < count; ++i) QelAnalytics::LogEvent(std::to_string(logged++));
  }
  // Pausing makes the client send even a partial batch. The waits in between let earlier sends
  // finish first and let the results of this one come in before the app resumes.
  void Flush() {
    Settle();
    app->SetPaused(true);
    Settle();
    app->SetPaused(false);
    Settle();
  }
  // Lists the events of every batch the server received, in order of arrival. Batches it answered
  // with an error are included, so an event that was resent appears more than once.
  std::vector<std::string> SentEvents() const {
    std::vector<std::string> all;
    for (const std::string& batch : server.Bodies(kBatch))
      std::ranges::copy(Events(batch), std::back_inserter(all));
    return all;
  }

  int logged = 0;
};

TEST_F(AnalyticsTest, ABatchIsMessagePackByteForByte) {
  LogIn();
  // A blank name counts as empty and drops the whole event, whereas an empty parameter name in the
  // next call drops just that parameter.
  QelAnalytics::LogEvent(" ");
  QelAnalytics::LogEvent("hit", {{"", "dropped"}, {"n", -5}});
  Flush();
  const Received batch = server.Requests(kBatch).at(0);
  EXPECT_EQ(batch.method + batch.target, "POST/main/api/analytic/log/event/batch");
  EXPECT_EQ(batch.authorization + batch.contentType, "Bearer tokapplication/x-msgpack");
  // One event with three parameters. Each length is part of the prefix: the time has 18 digits, so
  // its prefix is a0 + 12 = b2 in hex. The literals are split after such a prefix because a hex
  // escape would otherwise swallow following digits or letters from a to f.
  EXPECT_EQ(batch.body,
            "\x91\x92\xa3hit\x93\x92\xa7utcTime\xb2"
            "639028224000000000"
            "\x92\xaasdkVersion\xa7"
            "1.2.0.0"
            "\x92\xa1n\xa2-5");
  EXPECT_TRUE(WasLogged("eventName is null or empty!!"));
  EXPECT_TRUE(WasLogged("Parameter name is null or empty!!"));
}

TEST_F(AnalyticsTest, TheCatalogueKeepsItsKeysInOrder) {
  LogIn();
  // Larger than the number of events below, so that nothing leaves before Flush and all of them
  // arrive in one batch, in order.
  Constants::Current().LogBatchSize = 100;
  QelAnalytics::LevelLog("1_2", LevelTrackingStatus::lose, 7, "g", "u", "s");
  // A status without a name is written as its number, 9.
  QelAnalytics::LevelLogForMiniGame("fish", "3", static_cast<LevelTrackingStatus>(9), 4, "g", "u",
                                    "s", "m");
  QelAnalytics::TaskQuestLog("L", "t", 2, TaskQuestStatus::candone, 5, "g", "u", "s");
  // A blank task name drops the event, so it has no line in the expected list.
  QelAnalytics::TaskQuestLog("L", " ", 2, TaskQuestStatus::start, "g", "u", "s");
  QelAnalytics::AdImpressionLog("L", AdPlatform::Applovin, "net", AdType::videoReward, 0.25, "g",
                                "u", "s");
  // This event writes the ad type and action as numbers, 2 and 3, while the impression above
  // writes the type by name.
  QelAnalytics::AdsLog("L", AdType::videoReward, "shop", "g", "u", AdActionType::view, "s");
  // The amount does not fit in 32 bits and must arrive whole.
  QelAnalytics::ResourceLog("L", FlowType::spend, "gem", "a", "b", 5'000'000'000, "g", "u", "s");
  QelAnalytics::FunnelLog("f", 3, "act", "g", "s", "u");
  // Values under the same key are added up at the place where the key first appeared: b is 2 + 3 =
  // 5 and stays ahead of a.
  QelAnalytics::CounterLog({{"b", 2}, {"a", 1}, {"b", 3}}, "c", "g", "s", "u", "m");
  // Less than a whole second is not logged. The next call drops its fraction, so 30.7 becomes 30.
  QelAnalytics::TimePlayRealTimeLog(0.9f);
  QelAnalytics::TimePlayRealTimeLog(30.7f);
  Flush();
  const std::string groups = " group=g subGroup=s userType=u";
  EXPECT_THAT(
      SentEvents(),
      ElementsAre(
          "level_log currentLevel=1_2 levelStatus=lose duration=7" + groups,
          "level_log_for_mini_game gameName=fish mainLevel=m levelName=3 levelStatus=9 duration=4" +
              groups,
          "task_quest_log targetLevel=L taskName=t taskPriority=2 status=candone duration=5" +
              groups,
          "ad_impression_log targetLevel=L adPlatform=Applovin adSource=net adType=videoReward "
          "value=0.25" +
              groups,
          "ads_log targetLevel=L adType=2 adWhere=shop" + groups + " actionType=3",
          "resource_log targetLevel=L flowType=2 currency=gem source=a sourceDetail=b "
          "amount=5000000000" +
              groups,
          "funnel_log funnelName=f actionName=act priority=3" + groups,
          "counter_log counterType=c" + groups + " mainLevel=m b=5 a=1",
          "time_play_realtime_log duration=30"));
}

TEST_F(AnalyticsTest, TimedEventsMeasureTheirDurations) {
  LogIn();
  Constants::Current().LogBatchSize = 100;
  const auto level = [](const char* name, LevelTrackingStatus status) {
    QelAnalytics::LevelLog(name, status, "", "", "");
  };
  const auto task = [](TaskQuestStatus status) {
    QelAnalytics::TaskQuestLog("", "t", 0, status, "", "", "");
  };
  // The session has lasted zero seconds, so this call logs nothing, and the first-session mark is
  // left for a later call.
  QelAnalytics::SessionTimeLog(true);
  level("A", LevelTrackingStatus::start);
  // Starting B replaces the start time of A. That is why winning A gives 0 and winning B gives 3
  // seconds.
  level("B", LevelTrackingStatus::start);
  task(TaskQuestStatus::start);
  Play(3);
  level("A", LevelTrackingStatus::win);
  level("B", LevelTrackingStatus::win);
  task(TaskQuestStatus::candone);
  Constants::Current().DelaySendTimePlay = 2;
  Play(2.2);
  // The earlier candone did not end the timing, so done covers 3 + 2.2 seconds, cut to 5. Done
  // does end it, and a second done therefore gives 0.
  task(TaskQuestStatus::done);
  task(TaskQuestStatus::done);
  // The first call that logs carries the first-session mark 1, and the one after it carries 0.
  // Logging does not restart the session, as both report 5 seconds.
  QelAnalytics::SessionTimeLog(true);
  QelAnalytics::SessionTimeLog(true);
  Flush();
  EXPECT_THAT(
      SentEvents(),
      ElementsAre(HasSubstr("duration=0"), HasSubstr("duration=0"), HasSubstr("duration=0"),
                  HasSubstr("A levelStatus=win duration=0"),
                  HasSubstr("B levelStatus=win duration=3"), HasSubstr("candone duration=3"),
                  "time_play_realtime_log duration=2", HasSubstr("done duration=5"),
                  HasSubstr("done duration=0"), "session_time_log duration=5 isFirstSessionTime=1",
                  "session_time_log duration=5 isFirstSessionTime=0"));
}

/// The same rules hold with threads and, on WebGL, without.
class BatchTest : public AnalyticsTest, public testing::WithParamInterface<engine::Platform> {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    engine::Device::Info().platform = GetParam();
  }
};

TEST_P(BatchTest, OnlyFullBatchesLeaveAndOnlyWithALoginAndANetwork) {
  LogEvents(25);
  Settle();
  EXPECT_EQ(server.Count(), 0);
  Client().Init();
  Settle();
  // Batches hold ten events: 25 make two batches and leave 5 in the queue.
  EXPECT_EQ(server.Count(kBatch), 2);
  EXPECT_EQ(Client().QueuedEventCount(), 5);
  engine::Network::SetOffline(true);
  LogEvents(6);
  Settle();
  EXPECT_EQ(Client().QueuedEventCount(), 11);
  engine::Network::SetOffline(false);
  // Twelve events are waiting now, and the third batch takes the oldest ten, 20 to 29.
  LogEvents(1);
  Settle();
  EXPECT_THAT(Events(server.Bodies(kBatch).at(2)),
              ElementsAre("20", "21", "22", "23", "24", "25", "26", "27", "28", "29"));
}

TEST_P(BatchTest, AFailedBatchWaitsAtTheBackForTheNextSend) {
  LogIn();
  Constants::Current().LogBatchSize = 2;
  for (const int status : {500, 401}) {
    // Three events exceed the batch size of two, so without the offline spell a batch would leave
    // before the failing answers are in place.
    engine::Network::SetOffline(true);
    logged = 0;
    LogEvents(3);
    engine::Network::SetOffline(false);
    server.Forget();
    server.On(kBatch, {"", status});
    // A login answered with 500 is not tried again, which keeps a refused batch from recovering
    // before the queue is checked.
    server.On(kLogin, {"", 500});
    Client().SendEventQueue();
    Play(0.05);
    EXPECT_EQ(server.Count(kBatch), 1);
    EXPECT_EQ(Client().QueuedEventCount(), 3);

    server.On(kBatch, {"1"});
    server.On(kLogin, {"\x93" + kLoginEntries});
    Client().Init();
    Play(0.3);
    LogEvents(1);
    Settle();
    // The failed batch 0, 1 goes behind 2, giving the queue 2, 0, 1 and then 3. The next batches
    // are 2, 0 and 1, 3, which follow the failed try in the list.
    EXPECT_THAT(SentEvents(), ElementsAre("0", "1", "2", "0", "1", "3")) << status;
  }
}

TEST_P(BatchTest, SendingWhileLoggedOutKeepsTheEventsAndEnds) {
  LogEvents(30);
  Client().OnApiError.AddListener(
      owner, [this](auto&&, auto, const std::string& message) { heard.push_back(message); });
  Client().SendEventQueue();
  Settle();
  // One error for each batch of ten. Events put back must not be taken up again by the same send,
  // or it would never end.
  EXPECT_THAT(heard, ElementsAre("Not Logged", "Not Logged", "Not Logged"));
  EXPECT_EQ(Client().QueuedEventCount(), 30);
}

INSTANTIATE_TEST_SUITE_P(, BatchTest,
                         testing::Values(engine::Platform::Android, engine::Platform::WebGL),
                         [](const auto& info) { return std::string(engine::NameOf(info.param)); });

TEST_F(AnalyticsTest, RefusedBatchesAskForOneLoginInFiveSeconds) {
  LogIn();
  server.On(kBatch, {"", 401});
  LogEvents(10);
  Play(4);
  // By the fourth second two batches have been refused, yet there is only one login. After six
  // seconds in all the limit has passed, and one more event leads to a second.
  EXPECT_EQ(server.Count(kLogin), 1);
  EXPECT_EQ(server.Count(kBatch), 2);
  Play(2);
  LogEvents(1);
  Play(1);
  EXPECT_EQ(server.Count(kLogin), 2);
}

TEST_F(AnalyticsTest, AFlushTriesEachEventOnce) {
  LogIn();
  server.On(kBatch, {"", 500});
  engine::Network::SetOffline(true);
  LogEvents(25);
  engine::Network::SetOffline(false);
  Flush();
  // The 25 events leave as 10, 10 and 5. All fail and return to the queue, but the same flush does
  // not try them again.
  EXPECT_EQ(server.Count(kBatch), 3);
  EXPECT_EQ(SentEvents().back(), "24");
  EXPECT_EQ(Client().QueuedEventCount(), 25);
}

TEST_F(AnalyticsTest, QuittingSendsWhatIsLeft) {
  LogIn();
  LogEvents(3);
  // Nothing settles after this call, so Quit itself has to wait until the partial batch has
  // arrived.
  app->Quit();
  EXPECT_THAT(SentEvents(), ElementsAre("0", "1", "2"));
}

TEST_F(AnalyticsTest, ASilentServerHoldsFewThreadsAndDoesNotHoldUpQuitting) {
  LogIn();
  server.On("/api/", {"", 200, Fault::Silence});
  // These make 50 batches, far more than may be under way at once. Those beyond kMaxThreads must
  // wait without a thread of their own.
  LogEvents(500);
  const Stopwatch::time_point start = Stopwatch::now();
  app->Quit();
  // Destroying the app is part of the measured time, so a thread that is waited for here would
  // show up as well.
  app.reset();
  // The server would have answered after four seconds.
  EXPECT_LT(SecondsSince(start), 3.5);
  EXPECT_EQ(server.Count(kBatch), EventQueue::kMaxThreads);
}

TEST_F(AnalyticsTest, TenThousandEventsOutlastARunOfFaults) {
  LogIn();
  Client().logRuntime = true;
  Constants::Current().LogBatchSize = 50;
  // The server gets a copy of the handler, and the shared pointer lets that copy and the test use
  // one set. A set ignores repeats, so the test asks that each event arrives at least once, not
  // exactly once.
  const auto arrived = std::make_shared<Guarded<std::set<std::string>>>();
  const std::vector<Answer> faults{
      {"", 500}, {"", 401}, {"\xc1\xff{", 600}, {"1", 200, Fault::CutOff}, {"", 503}};
  // Accepts every third request and answers the others from the list: request 4, for example, gets
  // faults[4], a 503. Requests 7 and 200 get silence and a nine-mebibyte reply. From request 400
  // on all are accepted, so the queue can drain.
  const auto everyThirdArrives = [=, count = 0](const Received& request) mutable {
    if (++count == 7) return Answer{"", 200, Fault::Silence};
    if (count == 200) return Answer{std::string(9 << 20, 'x')};
    if (count % 3 != 0 && count < 400) return faults[count % faults.size()];
    for (const std::string& event : Events(request.body))
      arrived->With([&](auto& all) { all.insert(event); });
    return Answer{"1"};
  };
  server.On(kBatch, everyThirdArrives);

  for (int round = 0; round < 20; ++round) {
    // The short limit is there for the silent seventh answer; later rounds allow more time.
    Client().requestTimeOut = round == 0 ? 1 : 20;
    if (round == 3) server.Stop();
    if (round == 6) server.Start();
    LogEvents(500);
    Play(0.5);
  }
  // The bound on the flushes ends the test even if the queue never empties; a lost event then
  // shows up in the check below.
  for (int flush = 0; flush < 10 && Client().QueuedEventCount() > 0; ++flush) Flush();

  const std::set<std::string> all = arrived->Get();
  for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(all.contains(std::to_string(i))) << i;
  EXPECT_TRUE(WasLogged("Failed to connect"));
  EXPECT_TRUE(WasLogged("timed out"));
  EXPECT_TRUE(WasLogged("The reply is too long"));
}

/// A measurement, not a check: run it with --gtest_also_run_disabled_tests.
TEST_F(AnalyticsTest, DISABLED_CostOfLoggingAnEvent) {
  constexpr int kEvents = 10'000;
  LogIn();
  for (const char* state : {"up", "down"}) {
    double seconds = 0;
    double ownSeconds = 0;
    for (int i = 0; i < kEvents; ++i) {
      // Subtracting the clock before the call and adding it after leaves the sum of the
      // differences. Frames and sleep stay outside both measurements, and elapsed time well above
      // processor time means that the call waited.
      ownSeconds -= ThreadSeconds();
      const Stopwatch::time_point start = Stopwatch::now();
      QelAnalytics::LevelLog("1_2", LevelTrackingStatus::win, 7, "", "", "");
      seconds += SecondsSince(start);
      ownSeconds += ThreadSeconds();
      RunFrames();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    fmt::print("server {}: {:.2f} µs an event, {:.2f} µs of processor time\n", state,
               seconds / kEvents * 1e6, ownSeconds / kEvents * 1e6);
    server.Stop();
  }
}

}  // namespace
}  // namespace service_sdk
