/*
 * Starts the game with various remote configurations and checks which values it takes, then how
 * the local record files behave at their limits. StartWith quits a running session, replaces the
 * configuration file and starts again in the same folder. Malformed advert settings leave the
 * packaged record in force, while a file that cannot be read ends the start-up of the services.
 */
#include <gmock/gmock.h>

#include "ads/firebase_service_controller.h"
#include "ads/max_ads_controller.h"
#include "engine/device/device.h"
#include "providers/records/line_file.h"
#include "service_sdk/client/qel_core.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace game {
namespace {

using service_sdk::Environment;

class RemoteConfigTest : public GameTest {
 protected:
  void StartWith(std::string_view config) {
    if (session.IsRunning()) session.Quit();
    Files::Replace(Folder() + "/remote_config.json", config);
    Start({"quest q_b_market"});
  }
};

TEST_F(RemoteConfigTest, MovesTheAdvertGatesAndListsTestDevices) {
  StartWith("{}");
  EXPECT_FALSE(Ads().CheckIfCanShowInter());
  EXPECT_FALSE(Ads().isShownBanner);
  EXPECT_FALSE(FirebaseServiceController::isTester());

  // Both gates move to quests that come before q_b_market in the opening, so they are already
  // passed. The first value is a JSON object and the second a string that holds JSON; both forms
  // are read.
  StartWith(fmt::format(
      R"({{"ads_config": {{"lvUnlockInterAds": "q_k_gate", "lvUnlockBannerAds": "q_k_cage"}},
           "deviceid_data": "{{\"deviceId\": [\"other\", \"{}\"]}}"}})",
      Device::Info().uniqueId));
  EXPECT_TRUE(Ads().CheckIfCanShowInter());
  EXPECT_TRUE(Ads().isShownBanner);
  EXPECT_TRUE(FirebaseServiceController::isTester());
  EXPECT_EQ(service_sdk::QelCore::Instance().environment, Environment::Development);

  // In test mode the packaged record is given, although a remote one was applied just above.
  Analytics().isTestMode = true;
  EXPECT_EQ(Analytics().GetAdsConfig().lvUnlockInterAds, Content<AdsConfig>().lvUnlockInterAds);
}

// The last configuration has one valid member and one bad one: the record is refused as a whole,
// so q_k_gate must not be kept.
TEST_F(RemoteConfigTest, WhatIsMalformedLeavesThePackagedRecordAndStartUpGoesOn) {
  for (const char* config :
       {"not JSON", "[1]", R"({"ads_config": ""})", R"({"ads_config": "{"})",
        R"({"ads_config": [1]})", R"({"ads_config": null})", R"({"deviceid_data": 7})",
        R"({"ads_config": {"lvUnlockInterAds": "q_k_gate", "timeCheck": "soon"}})"}) {
    SCOPED_TRACE(config);
    StartWith(config);
    EXPECT_TRUE(DataFactory::Instance().IsFetched());
    EXPECT_EQ(ToJson(DataFactory::Instance().GetAdsConfig()), ToJson(Content<AdsConfig>()));
  }
  EXPECT_TRUE(WasLogged("the remote value of ads_config is malformed"));
}

TEST_F(RemoteConfigTest, AFailedFetchEndsTheStartUpOfTheServices) {
  // A folder of that name makes reading the file fail, which malformed contents would not do.
  Files::CreateFolder(Folder() + "/remote_config.json");
  Start();
  EXPECT_TRUE(WasLogged("cant fetch remote config"));
  EXPECT_FALSE(WasLogged("Qel Environment"));
  EXPECT_FALSE(Analytics().hasCompleteInitFirebase);
}

TEST_F(RemoteConfigTest, GivesListsByKey) {
  StartWith(R"({"prices": [3, 5], "broken": "[3,"})");
  EXPECT_THAT(Analytics().GetConfigData<int>("prices"), testing::Optional(std::vector{3, 5}));
  EXPECT_EQ(Analytics().GetConfigData<int>("broken"), std::nullopt);
}

using LocalRecordsTest = GameTest;

TEST_F(LocalRecordsTest, CurrencyChangesAreReportedInWholeAmounts) {
  Start();
  const std::size_t earlier = AnalyticsEvents(Folder()).size();
  // Amounts lose their fraction towards zero, so 12.7 is reported as 12 and -2.7 as 2 spent. A
  // change of 0 and a ticket are not reported at all.
  Data().ChangeCoin(12.7, "sale");
  Data().ChangeCoin(0, "nothing");
  Data().ChangeGem(-2.7, "offer");
  Data().ChangeTicket(1, "gift");
  const std::vector<std::string> events = AnalyticsEvents(Folder());
  EXPECT_THAT(std::vector(events.begin() + earlier, events.end()),
              testing::ElementsAre("EventEarnVirtualCurrency ParameterVirtualCurrencyName=coin "
                                   "ParameterValue=12 ParameterItemName=sale",
                                   "EventSpendVirtualCurrency ParameterVirtualCurrencyName=gem "
                                   "ParameterValue=2 ParameterItemName=offer"));
}

TEST_F(LocalRecordsTest, AFullFileMakesWayAlsoAcrossRuns) {
  Start();
  for (const char* line : {"one", "two", "six", "ten", "end"}) {
    // A new object for each line, so the size has to come from the file itself. Each line takes 4
    // bytes: "six" finds the 8 used up and moves the file to lines.old, and "end" does so again,
    // which drops "one" and "two".
    providers::LineFile("lines", 8).Append(line);
  }
  EXPECT_EQ(Files::Read(Folder() + "/lines.old"), "six\nten\n");
  EXPECT_EQ(Files::Read(Folder() + "/lines"), "end\n");
}

TEST_F(LocalRecordsTest, AFullDiskTearsNoLineAndTheLinesWaitForRoom) {
  Start();
  providers::LineFile lines("lines");
  lines.Append("one");
  // The long line takes 16 bytes with its line end and does not fit after the 4 of "one". "two"
  // would fit exactly but waits behind it, so the order is kept.
  WithFileSizeLimit(8, [&lines] {
    lines.Append("a line too long");
    lines.Append("two");
  });
  EXPECT_EQ(Files::Read(Folder() + "/lines"), "one\n");
  lines.Append("end");
  EXPECT_EQ(Files::Read(Folder() + "/lines"), "one\na line too long\ntwo\nend\n");

  // No more wait than the file holds, the oldest making way.
  providers::LineFile small("small", 8);
  WithFileSizeLimit(0, [&small] {
    for (const char* line : {"one", "two", "six"}) small.Append(line);
  });
  small.Append("ten");
  EXPECT_EQ(Files::Read(Folder() + "/small"), "six\nten\n");
}

TEST_F(LocalRecordsTest, ALineTornInAnEarlierRunIsClosedFirst) {
  Start();
  Files::Replace(Folder() + "/lines", "one\n{\"event\":\"to");
  // The first append finds no line end and adds one, keeping the torn text; the second finds the
  // file closed and adds none.
  providers::LineFile("lines").Append("two");
  providers::LineFile("lines").Append("six");
  EXPECT_EQ(Files::Read(Folder() + "/lines"), "one\n{\"event\":\"to\ntwo\nsix\n");
}

}  // namespace
}  // namespace game
