/*
 * Runs the game against a backend inside the test process and checks which requests reach it. The
 * backend's callback files the body of each served request under its path; Bodies gives these raw,
 * Batches unpacks the analytics ones, and Events picks single events out of the batches. The
 * fixture puts the backend's hosts into the session's settings before Start. The last tests play
 * one fixed sequence against useless hosts and expect the same start and the same save.
 */
#include "dev_backend/backend.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "ads/max_ads_controller.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "quests/quest_controller.h"
#include "service_sdk/client/qel_core.h"
#include "support/game_test.h"

namespace game {
namespace {

using service_sdk::QelCore;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kLogin = "/api/auth/sdk/login";

/// The development backend, and what it has accepted.
class WatchedBackend {
 public:
  service_sdk::BackendSettings Hosts() const {
    service_sdk::BackendSettings hosts;
    ReadJson(JsonNode::Parse(backend_.SettingsJson())["backend"], hosts);
    return hosts;
  }

  // Returns a copy made under the lock, so a caller can go through it while further requests are
  // being filed. A path that was not requested gives an empty list, because operator[] adds an
  // entry for it.
  std::vector<std::string> Bodies(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    return bodies_[path];
  }

  /// An event is its name and its parameters, each of which is a name and a value.
  using Batch = std::vector<std::pair<std::string, std::vector<std::array<std::string, 2>>>>;

  std::vector<Batch> Batches() {
    std::vector<Batch> batches;
    for (const std::string& body : Bodies("/api/analytic/log/event/batch")) {
      batches.push_back(nlohmann::json::from_msgpack(body).get<Batch>());
    }
    return batches;
  }

  /// The events of that name over all batches, each as the values of `keys`.
  std::vector<std::string> Events(std::string_view name, std::vector<std::string> keys) {
    std::vector<std::string> events;
    for (const Batch& batch : Batches()) {
      for (const auto& [eventName, parameters] : batch) {
        if (eventName != name) continue;
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : parameters) values[key] = value;
        std::string& text = events.emplace_back();
        // With the keys currentLevel and levelStatus, an event of 1_7 and start becomes
        // "1_7;start;". An event that lacks a key makes at() throw, so a missing parameter cannot
        // pass for an empty one.
        for (const std::string& key : keys) text += values.at(key) + ";";
      }
    }
    return events;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> bodies_;
  // Declared after the mutex and the map because its callback uses both: members are destroyed in
  // reverse order, so the two outlive the backend.
  dev_backend::Backend backend_{{.onServed = [this](const auto& path, const auto& body) {
    const std::scoped_lock lock(mutex_);
    bodies_[path].push_back(body);
  }}};
};

class BackendTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    session.settings.backend = backend.Hosts();
  }
  void WatchOneAdvert() {
    WatchAdvert(Ads(), "coin_ad", [] { Data().ChangeCoin(1, "coin_ad"); });
    session.Wait(5.5);
  }

  WatchedBackend backend;
};

TEST_F(BackendTest, TheGameFetchesItsSettingsLogsInAndRegistersItsIdentifiers) {
  Start({"quest q_b_market"});
  EXPECT_THAT(backend.Bodies("/api/config"), SizeIs(1));
  EXPECT_THAT(backend.Bodies(kLogin), ElementsAre(HasSubstr(Device::Info().uniqueId)));

  ASSERT_THAT(backend.Bodies("/api/tester/check/appinfo"), SizeIs(1));
  const JsonNode info = JsonNode::Parse(backend.Bodies("/api/tester/check/appinfo")[0]);
  const AdvertKeys& keys = session.settings.adverts;
  EXPECT_EQ(info["adjustInfo"]["appTokenKey"].AsString(), session.settings.attribution.appToken);
  EXPECT_EQ(info["adjustInfo"]["environment"].AsString(), "Production");
  EXPECT_EQ(info["maxInfo"]["sdkKey"].AsString(), keys.sdkKey);
  EXPECT_EQ(info["maxInfo"]["adUnits"].Dump(), R"([{"adUnitId":"0000000000000003","adFormat":1},)"
                                               R"({"adUnitId":"0000000000000001","adFormat":2},)"
                                               R"({"adUnitId":"0000000000000002","adFormat":5}])");
  EXPECT_EQ(info["admobInfo"]["admobAppId"].AsString(), keys.mobileAdsAppId);
  EXPECT_EQ(info["facebookInfo"]["appId"].AsString(), keys.socialAppId);

  session.Wait(30);
  // Asserted because every string contains the empty one: without an identifier the check below
  // would accept any body.
  ASSERT_THAT(QelCore::Instance().GetAdjustId(), testing::Not(IsEmpty()));
  EXPECT_THAT(backend.Bodies("/api/user/set"),
              Contains(HasSubstr(QelCore::Instance().GetAdjustId())));
}

TEST_F(BackendTest, LevelAndAdvertLogsGoInFullBatchesAndTheRestOnPause) {
  Start({"quest q_b_market", "tickets 0"});
  WatchOneAdvert();
  Quests().CheckQuest("q_b_market");
  finger.Tap("quest_button");
  session.Wait(1);
  // Of the events listed at the end, three of level_log, two of ads_log and one of
  // ad_impression_log belong to this part. That makes six, and a batch takes ten.
  EXPECT_THAT(backend.Batches(), IsEmpty());

  for (int i = 0; i < 2; ++i) WatchOneAdvert();
  // Two more adverts bring three events each, which makes at least twelve: ten leave as one full
  // batch and the rest stay queued until the pause.
  ASSERT_THAT(backend.Batches(), SizeIs(1));
  EXPECT_THAT(backend.Batches()[0], SizeIs(10));
  EXPECT_GT(QelCore::Instance().QueuedEventCount(), 0u);

  Application::Current().SetPaused(true);
  // Pausing sends the queue over HTTP, so the backend has the last events only once the requests
  // are done.
  ASSERT_TRUE(Http::WaitForRequests(playtest::Session::kRequestPatience));
  EXPECT_EQ(QelCore::Instance().QueuedEventCount(), 0u);
  EXPECT_THAT(backend.Events("level_log", {"currentLevel", "levelStatus"}),
              ElementsAre("1_7;start;", "1_7;start;", "1_8;start;"));
  // targetLevel is one ahead of the level in level_log: the advert watched during 1_7 names 1_8,
  // and the two after that quest name 1_9. Each advert logs two events, with actionType 1 and then
  // 3.
  EXPECT_THAT(
      backend.Events("ads_log", {"targetLevel", "adType", "adWhere", "userType", "actionType"}),
      ElementsAre("1_8;2;coin_ad;f;1;", "1_8;2;coin_ad;f;3;", "1_9;2;coin_ad;f;1;",
                  "1_9;2;coin_ad;f;3;", "1_9;2;coin_ad;f;1;", "1_9;2;coin_ad;f;3;"));
  EXPECT_THAT(backend.Events("ad_impression_log", {"targetLevel"}),
              ElementsAre("1_8;", "1_9;", "1_9;"));
}

TEST_F(BackendTest, OnlyAListedDeviceGoesToTheDevelopmentHost) {
  WatchedBackend development;
  // The other hosts still lead to `backend`, so the place where a login turns up tells which host
  // was chosen.
  session.settings.backend.development = development.Hosts().development;
  Start({"quest q_b_market"});
  Files::Replace(
      Folder() + "/remote_config.json",
      fmt::format(R"({{"deviceid_data": {{"deviceId": ["{}"]}}}})", Device::Info().uniqueId));
  session.Quit();
  EXPECT_THAT(development.Bodies(kLogin), IsEmpty());

  session.Start();
  session.Quit();
  // Still the one login of the first run; the second run's went to the development host alone.
  EXPECT_THAT(backend.Bodies(kLogin), SizeIs(1));
  EXPECT_THAT(development.Bodies(kLogin), SizeIs(1));
  EXPECT_THAT(development.Events("level_log", {"currentLevel"}), ElementsAre("1_7;"));
}

TEST_F(BackendTest, MalformedRemoteConfigurationDoesNotStopTheLogin) {
  Files::Replace(Folder() + "/remote_config.json", R"({"ads_config": "{", "deviceid_data": "?"})");
  Start();
  EXPECT_THAT(backend.Bodies(kLogin), SizeIs(1));
}

/// Plays the same few touches against hosts that are of no use.
class UselessHostsTest : public BackendTest {
 protected:
  /// When the world was ready, and the save at the end.
  using Outcome = std::pair<std::int64_t, std::string>;

  Outcome PlayAgainst(const std::string& host) {
    session.Kill();
    // A fresh folder, the same seed and the same clock for each run leave the hosts as the one
    // thing that differs, which is what makes two outcomes comparable.
    session.options = {.dataFolder = fmt::format("{}/{}", Folder(), ++runs_),
                       .seed = 1,
                       .now = DateTime::Of(2026, 6, 1, 12)};
    session.settings.backend = {backend.Hosts().appId, host, host, host, host, host, host};
    Start({"quest q_b_market", "tool axe", "tickets 0"});
    const std::int64_t startFrames = Time::Frame();
    finger.WalkTo(playtest::FindObject("home_tree_3")->Position());
    for (int i = 0; i < 4; ++i) WatchOneAdvert();
    session.Pause(60);
    session.Wait(12);
    // Makes sure that the walk to the tree had an effect; two saves in which nothing happened
    // would be equal too.
    EXPECT_GT(Bag().Count(ItemType::Wood), 0);
    return {startFrames, ToJson(Saved())};
  }

  static std::unique_ptr<dev_backend::LoopbackServer> NewServer() {
    return std::make_unique<dev_backend::LoopbackServer>(std::make_unique<httplib::Server>());
  }
  static std::string OriginOf(const dev_backend::LoopbackServer& server) {
    return fmt::format("http://127.0.0.1:{}", server.Port());
  }

 private:
  int runs_ = 0;
};

TEST_F(UselessHostsTest, WithoutHostsNoRequestIsMade) {
  const Referable watcher;
  int requests = 0;
  // Adds up the requests in flight over the frames, so the sum stays 0 only if no frame saw one.
  // The second run, with a host that answers, proves that the counter does count.
  session.onFrame.AddListener(watcher, [&requests] { requests += Http::RequestsInFlight(); });
  PlayAgainst("");
  EXPECT_EQ(requests, 0);
  PlayAgainst(backend.Hosts().main);
  EXPECT_GT(requests, 0);
}

TEST_F(UselessHostsTest, TheGameStartsAsSoonAndPlaysTheSame) {
  const Outcome alone = PlayAgainst("");

  const auto server = NewServer();
  const auto rubbish = [](const httplib::Request&, httplib::Response& response) {
    // Labelled as JSON, but neither JSON nor valid UTF-8.
    response.set_content("<html>\xff\xfe{", "application/json");
  };
  server->Routes().Get(".*", rubbish).Post(".*", rubbish);
  server->Start();
  EXPECT_EQ(PlayAgainst(OriginOf(*server)), alone) << "with a host that answers rubbish";

  server->Stop();
  EXPECT_EQ(PlayAgainst(OriginOf(*server)), alone) << "with a host that refuses";

  // A server that is never started takes connections and says nothing.
  const auto silent = NewServer();
  // This host never answers, so waiting for requests to finish would hold up the session.
  session.waitsForRequests = false;
  EXPECT_EQ(PlayAgainst(OriginOf(*silent)), alone) << "with a host that hangs";
}

}  // namespace
}  // namespace game
