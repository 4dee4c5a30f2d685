/*
 * Plays the opening through a scenario and compares the written analytics and milestone records
 * with a sequence built by hand. The second test gathers milestones over three runs in one folder.
 */
#include <gmock/gmock.h>

#include "playtest/script.h"
#include "support/game_test.h"
#include "support/service_records.h"

namespace game {
namespace {

using testing::ElementsAre;

using OpeningEventsTest = GameTest;

TEST_F(OpeningEventsTest, TheOpeningQuestsAreReportedInOrder) {
  playtest::Script(session, "").PlayFile(FIXTURES "/../scenarios/opening.txt");

  std::vector<std::string> expected;
  // A start gives two events; in the second, the flag that does not apply is written with an empty
  // value.
  const auto start = [&expected](const std::string& quest) {
    expected.push_back("quest_start ParameterLevelName=" + quest);
    expected.push_back("track_quest ParameterLevelName=" + quest + " questStart=1 questDone=");
  };
  const auto finish = [&expected](const std::string& quest) {
    expected.push_back("quest_finish ParameterLevelName=" + quest);
    expected.push_back("track_quest ParameterLevelName=" + quest + " questStart= questDone=1");
  };
  for (const char* quest :
       {"q_s_intro", "1_0", "q_p_club", "q_k_gate", "q_k_raiders", "q_k_cage"}) {
    start(quest);
    finish(quest);
  }
  // Outside the loop because the coins from the chest are reported between this quest's start and
  // its finish.
  start("q_c_wood_10");
  // The cage's reward chest, which lands on the hero there and is opened after the story.
  expected.emplace_back(
      "EventEarnVirtualCurrency ParameterVirtualCurrencyName=coin ParameterValue=20 "
      "ParameterItemName=chest");
  finish("q_c_wood_10");
  start("q_b_market");
  // Compares the whole log in order, so an event too many fails as well. The six quests of the
  // loop alone account for 24 entries.
  EXPECT_THAT(AnalyticsEvents(Folder()), testing::ElementsAreArray(expected));
  EXPECT_THAT(Milestones(Folder()), ElementsAre("start1 level=1"));
  // Reads the raw file, since this first line is not among the events that AnalyticsEvents gives.
  EXPECT_THAT(*Files::Read(Folder() + "/analytics.jsonl"),
              testing::StartsWith(R"({"userProperty":"device_id")"));
}

TEST_F(OpeningEventsTest, TheForgeAndTheStoneMineAreMilestones) {
  for (const char* quest : {"quest q_l_rocks", "quest q_b_forge", "quest q_b_stoneMine"}) {
    Start({quest});
    session.Quit();
  }
  EXPECT_THAT(Milestones(Folder()),
              ElementsAre("start9 level=1", "star12 level=1", "star22 level=1"));
}

}  // namespace
}  // namespace game
