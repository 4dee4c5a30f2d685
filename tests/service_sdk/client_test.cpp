/*
 * Follows the client from login to shutdown: the login exchange and its retries, the remote
 * settings, the server clock, scene and session reports, and the hand-over between clients. Each
 * test scripts the server's answers, starts the client with Init or LogIn, advances time with
 * Play, and then compares the recorded requests with exact text or bytes. Expected bodies are
 * spelled out in full because the order of fields is part of what is checked. The last test runs a
 * client of its own that speaks JSON instead of MessagePack.
 */
#include "engine/net/network.h"
#include "service_sdk/analytics/qel_analytics.h"
#include "service_sdk/sdk_test.h"
#include "service_sdk/timers/timers.h"
#include "service_sdk/utilities/ticks.h"

namespace service_sdk {
namespace {

using ClientTest = SdkTest;

TEST_F(ClientTest, TheLoginIsMessagePackByteForByte) {
  // The token has a blank in it, and two entries follow that the client does not know.
  server.On(
      kLogin,
      {"\x9a\xa4t ok\x05\xa2u7\x19\x00\xcd\x01\x2c\xc2\xc3\x81\x01\x92\xc0\xc0\xca\0\0\0\0"s});
  Client().OnLoginSuccess.AddListener(Note("in"));
  Client().Init();
  Settle();

  const Received login = server.Requests().at(0);
  EXPECT_EQ(login.method + login.target, "POST/sso/api/auth/sdk/login");
  EXPECT_EQ(login.contentType, "application/x-msgpack");
  // An array of 13 entries ending in 8 processors and 4096 megabytes, written as cd 10 00. The s
  // suffix is needed because the text ends in a zero byte, which a plain literal would lose.
  EXPECT_EQ(login.body,
            "\x9d\xa3"
            "app"
            "\xa3"
            "dev"
            "\xa3"
            "1.0"
            "\x01\xa5"
            "org.x"
            "\xa7"
            "1.2.0.0"
            "\xa2pc\xa1m\xa7"
            "Desktop"
            "\xa5Linux\xa3"
            "cpu"
            "\x08\xcd\x10\x00"s);
  EXPECT_THAT(heard, ElementsAre("in"));
  EXPECT_EQ(Client().UserId(), "u7");
  EXPECT_TRUE(Client().IsNewUser());
  const Constants& constants = Constants::Current();
  // The reply gives 25, 0 and 300 for these. The zero does not replace the value in force, so the
  // second one stays at 20.
  EXPECT_EQ(
      std::tie(constants.LogBatchSize, constants.DelayTimeSendScore, constants.DelaySendTimePlay),
      std::tuple(25, 20, 300));
  // Any request after the login would do here; it shows that the blank was removed from the token.
  Client().SendOffScene();
  Settle();
  EXPECT_EQ(server.Requests().back().authorization, "Bearer tok");
}

TEST_F(ClientTest, FailedLoginsAreRetriedByTheirKind) {
  // The counts are requests sent right away, after 15 seconds and after a minute. A 504 or an
  // unusable reply is retried after a delay, a 401 at once, and 500 and 600 not at all. Unusable
  // means nil, an empty or blank token, or an array announcing two entries but holding one.
  const struct {
    Answer answer;
    std::size_t atOnce, after15Seconds, inAll;
  } cases[]{
      {{"", 504}, 1, 2, 3},       {{"", 401}, 3, 3, 3},       {{"", 500}, 1, 1, 1},
      {{"", 600}, 1, 1, 1},       {{"\xc0"}, 1, 2, 3},        {{"\x91\xa0"}, 1, 2, 3},
      {{"\x91\xa3   "}, 1, 2, 3}, {{"\x92\xa3tok"}, 1, 2, 3},
  };
  for (const auto& [answer, atOnce, after15Seconds, inAll] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(answer.status, answer.body)));
    // A new client for each case starts with all of its tries unused.
    StartClient(Settings()).loginRetry = 3;
    Client().OnLoginSuccess.AddListener(Note());
    server.Forget();
    server.On(kLogin, answer);
    Client().Init();
    Settle();
    EXPECT_EQ(server.Count(), atOnce);
    Play(15);
    EXPECT_EQ(server.Count(), after15Seconds);
    Play(45);
    EXPECT_EQ(server.Count(), inAll);
    EXPECT_THAT(heard, IsEmpty());
  }
  EXPECT_FALSE(WasLogged("Fail to login"));
}

TEST_F(ClientTest, RemoteSettingsWaitForTheNetworkAndFallBackOnTheDefaults) {
  server.On("/api/config", {R"({"environment":1,"data":"d","enableLogError":true})"});
  engine::Network::SetOffline(true);
  // The given device id must be escaped in the address, as a%20b%26c, and is kept as it stands for
  // the login data.
  Client().GetConfig(NoteJson<const ConfigResponse&>(), "a b&c");
  Play(9);
  EXPECT_THAT(heard, IsEmpty());
  engine::Network::SetOffline(false);
  Play(3);
  EXPECT_THAT(TakeHeard(), ElementsAre(R"({"environment":1,"data":"d","enableLogError":true})"));
  EXPECT_EQ(server.Requests().at(0).target,
            "/config/api/config?appId=app&deviceId=a%20b%26c&platform=1");
  EXPECT_EQ(Client().GetLoginInfo().deviceId, "a b&c");

  // An error status, an empty body and broken JSON all lead to the callback with default settings,
  // so a caller is not left waiting.
  for (const Answer& answer : {Answer{"", 500}, Answer{""}, Answer{"{"}}) {
    server.On("/api/config", answer);
    Client().GetConfig(NoteJson<const ConfigResponse&>());
    Settle();
    EXPECT_THAT(TakeHeard(), ElementsAre(R"({"environment":0,"data":"","enableLogError":false})"));
  }
  EXPECT_TRUE(
      WasLogged("Failed to QelSerializer Deserialize service_sdk::ConfigResponse error: $"));
}

TEST_F(ClientTest, DevelopmentUsesOneHostForAllButTheRemoteSettings) {
  Client().SetEnvironment(Environment::Development);
  // A value outside the enum leaves the development hosts in place.
  Client().SetEnvironment(static_cast<Environment>(7));
  const std::string dev = server.Origin() + "/dev";
  const DomainHelper::Domains& hosts = DomainHelper::Current();
  EXPECT_THAT((std::array{hosts.domainQel, hosts.domainSSO, hosts.domainGame, hosts.domainAds}),
              testing::Each(dev));
  EXPECT_EQ(hosts.domainQelConfig, server.Origin() + "/config");
}

TEST_F(ClientTest, TheServerClockAdvancesInWholeSeconds) {
  Play(5.2);
  LogIn();
  const engine::DateTime newYear = engine::DateTime::Of(2026, 1, 1);
  EXPECT_EQ(DateTimeFromTicks(Client().GetUTCTimeInTicks()), newYear);
  // One single step of 600 seconds, which must count in full and not as one frame.
  app->Step(600);
  EXPECT_EQ(DateTimeFromTicks(Client().GetUTCTimeInTicks()), newYear + 600);
  // This count includes the time before the login: 5.2 + 600, cut to 605. The server clock above
  // starts at the login.
  EXPECT_EQ(Client().TimeCount(), 605);
}

TEST_F(ClientTest, ADecoyGivesWayAndASecondClientWithdraws) {
  Restart();
  const engine::Ref<QelCore> decoy = QelCore::Instance();
  EXPECT_TRUE(WasLogged("Qel is NOT set up!!!"));
  decoy->Init();
  engine::Scenes::Define("First", [this](engine::SceneObject& scene) {
    scene.AddChild("Qel").Add<QelCore>(Settings());
  });
  engine::Scenes::LoadAlone("First");
  RunFrames();
  const engine::Ref<QelCore> real = QelCore::Instance();
  EXPECT_FALSE(decoy);
  // Loading the scene again creates a second client. The first one survives the change of scene,
  // and the newcomer has to remove itself.
  engine::Scenes::LoadAlone("First");
  Settle();
  EXPECT_EQ(QelCoreBase::GetInstance(), real.Get());
  EXPECT_EQ(engine::Scenes::Root().FindAll<QelCore>().size(), 1);
  EXPECT_EQ(server.Count(), 0);
}

TEST_F(ClientTest, ScenesAndPausesAreReportedAndALongPauseStartsANewSession) {
  LogIn();
  for (const char* name : {"World", "Dungeon"}) {
    engine::Scenes::Define(name, [](engine::SceneObject&) {});
    engine::Scenes::LoadAlone(name);
    Play(4);
  }
  // The clock is moved while the app is paused, so the client can learn the length of the pause
  // only by comparing times when it resumes.
  const auto pauseFor = [this](double seconds) {
    app->SetPaused(true);
    Settle();
    engine::Time::SetNow(engine::Time::Now() + seconds);
    app->SetPaused(false);
    Settle();
  };
  app->SetPaused(true);
  ASSERT_TRUE(engine::Http::WaitForRequests(30));
  // Pausing reports an empty scene name. It also sends the queued event for World, which was left
  // after 4 seconds.
  EXPECT_THAT(server.Bodies("/api/user/set"),
              ElementsAre(R"({"scene":"World"})", R"({"scene":"Dungeon"})", R"({"scene":""})"));
  EXPECT_THAT(server.Bodies(kBatch), ElementsAre(testing::AllOf(HasSubstr("scene_duration"),
                                                                testing::EndsWith("\xa5World\xa1"
                                                                                  "4"))));
  app->SetPaused(false);
  pauseFor(1799.5);
  // Two scenes of 4 seconds give 8; the pause itself is not counted. The limit for a new session
  // lies at 1800 seconds, between the two pauses tried here.
  EXPECT_EQ(QelSessionTime::GetDuration(), 8);
  pauseFor(1800.5);
  EXPECT_EQ(QelSessionTime::GetDuration(), 0);
  EXPECT_EQ(Client().QueuedEventCount(), 1);
  EXPECT_EQ(server.Bodies("/api/user/set").back(), R"({"scene":"Dungeon"})");
}

TEST_F(ClientTest, TheAttributionIdIsPolledSixTimesAtMost) {
  int polls = 0;
  // Throwing means that the id is not there yet: polls 1 and 2 throw, the third returns it, and
  // the polling ends.
  Client().SetFunctionGetAdjustId(
      owner, [&] { return ++polls < 3 ? throw std::runtime_error("not yet") : "id9"; });
  LogIn();
  Play(130);
  EXPECT_EQ(polls, 3);
  EXPECT_THAT(server.Bodies("/api/user/set"), ElementsAre(R"({"qelid":"id9"})"));

  // This client never logs in, and its polling stops after six tries although each returns an id.
  StartClient(Settings()).SetFunctionGetAdjustId(owner, [&] { return std::to_string(++polls); });
  Play(300);
  EXPECT_EQ(polls, 3 + 6);
}

TEST_F(ClientTest, ATestersReportIsSentButNeverLogged) {
  // Seven entries, of which the last, true, marks the user as a tester. The three zeros before it
  // keep the settings in force, and the s suffix keeps those zeros from ending the literal.
  server.On(kLogin, {"\x97" + kLoginEntries + "\0\0\0\xc3"s});
  Client().logRuntime = true;
  // Blanks around the values are there to be trimmed before sending, as the expected body shows.
  Client().SetAdjustInfo({" secret ", "Production", " 5 "});
  Client().SetMAXInfo({"key ", "9", {{" unit", MAXInfo::MAXAdFormat::Rewarded}}});
  Client().SetAdmobInfo({" ad", {{"u", AdmobInfo::AdmobAdFormat::RewardedIntersitial}}});
  Client().SetFacebookInfo({"15", ""});
  Client().Init();
  Settle();
  EXPECT_THAT(
      server.Bodies("/main/api/tester/check/appinfo"),
      ElementsAre(
          R"({"adjustInfo":{"appTokenKey":"secret","environment":"Production","sdkVersion":"5"},)"
          R"("ironSourceInfo":null,"maxInfo":{"sdkKey":"key","sdkVersion":"9",)"
          R"("adUnits":[{"adUnitId":"unit","adFormat":5}]},"admobInfo":{"admobAppId":"ad",)"
          R"("adUnits":[{"adUnitId":"u","adFormat":6}]},)"
          R"("facebookInfo":{"appId":"15","clientToken":""},"packageName":"org.x","keyhash":""})"));
  // The log names the request and its status but leaves out the body and the token, even with
  // runtime logging on.
  EXPECT_TRUE(WasLogged("/appinfo: 200 send "));
  EXPECT_FALSE(WasLogged("secret"));
  EXPECT_FALSE(WasLogged("tok"));
}

TEST_F(ClientTest, ExceptionsAreReportedOnceTheRemoteSettingsAllowIt) {
  const auto fail = [this] {
    engine::Guard("Mill", [] { throw std::runtime_error("jam"); });
    Settle();
  };
  fail();
  server.On("/api/config", {R"({"enableLogError":true})"});
  Client().GetConfig({});
  Settle();
  fail();
  // Both exceptions are counted, yet only the one thrown after the settings arrived is sent. The
  // name given to Guard appears as the stack trace.
  EXPECT_EQ(engine::TakeFailureCount(), 2);
  EXPECT_THAT(
      server.Bodies("/game/api/log/error"),
      ElementsAre(
          R"({"appId":"app","userId":"","deviceId":"dev","os":1,"version":"1.0","scene":"",)"
          R"("deviceName":"pc","deviceModel":"m","deviceType":"Desktop",)"
          R"("operatingSystem":"Linux 6","operatingSystemFamily":"Linux",)"
          R"("processorType":"cpu","sdkVersion":"1.2.0.0","logType":"Exception",)"
          R"("mesage":"jam","stackTrace":"Mill"})"));
}

// A client with its own login data and a resolver for JSON replies. The base class is constructed
// before the two resolvers, so its constructor must not call the getters that return them.
class JsonClient : public QelCoreBase {
 public:
  explicit JsonClient(BackendSettings settings) : QelCoreBase(std::move(settings)) {}

 private:
  LoginInfo GetLoginInfo(const std::string& forAppId) const override {
    return {forAppId, "d", "2", Platform::IOS, "p"};
  }
  const IQelRequestResolver& GetRequestResolver() const override { return requests_; }
  const IQelResponseResolver& GetResponseResolver() const override { return responses_; }

  resolvers::QelRequestResolver requests_;
  JsonResonseResolver responses_;
};

TEST_F(ClientTest, AClientInJsonModeUsesTheOtherPaths) {
  server.On(kLogin, {R"({"accessToken":"j","logBatchSize":1})"});
  Spawn([this](engine::SceneObject& object) { object.Add<JsonClient>(Settings()); });
  QelCoreBase::GetInstance()->Init();
  // Logged before the login reply has been handled, so there is no server time yet and utcTime is
  // 0. The reply sets the batch size to 1, so this event leaves without a flush.
  QelAnalytics::LogEvent("e", {{"b", 1}, {"a", 0.5}, {"b", "2"}});
  Settle();
  EXPECT_THAT(
      server.Bodies("/sso/api/auth/login"),
      ElementsAre(R"({"appId":"app","deviceId":"d","version":"2","os":2,"pkName":"p",)"
                  R"("sdkVersion":"1.2.0.0","deviceName":"pc","deviceModel":"m",)"
                  R"("deviceType":"Desktop","operatingSystemFamily":"Linux","processorType":"cpu",)"
                  R"("processorCount":8,"systemMemorySize":4096})"));
  // For a repeated parameter the last value wins but keeps the first place, so b is 2 and comes
  // before a.
  EXPECT_THAT(server.Bodies("/main/api/analytic/log/eventbatch"),
              ElementsAre(R"([{"eventName":"e","parameters":{"utcTime":"0","sdkVersion":"1.2.0.0",)"
                          R"("b":"2","a":"0.5"}}])"));
}

}  // namespace
}  // namespace service_sdk
