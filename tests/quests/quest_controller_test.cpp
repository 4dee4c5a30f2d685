#include "quests/quest_controller.h"

#include "core/flow/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_grid.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "player/player_controller.h"
#include "quests/check_quest_script.h"
#include "quests/chest/chest.h"
#include "quests/mission_ui.h"
#include "quests/quest_scriptable.h"
#include "quests/tutorials/setup_tut.h"
#include "scenes/quests/campaign_check.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/land/land_group.h"

namespace game {
namespace {

using playtest::IsTextVisible;

class QuestTest : public GameTest {
 protected:
  static QuestData& Record(std::string_view id) { return *SavedPlayer().FindQuest(id); }
  static double CoinsOf(std::string_view id) {
    return Quests().FindScriptable(id)->chestData.coinValue;
  }
  static std::vector<Chest*> Chests() { return PropContainer().FindAll<Chest>(); }

  void FinishCurrent() {
    Quests().CheckQuest(Quests().currentQuest->id);
    // Past the moment in which another tap on the card would be taken for a double tap.
    session.Wait(1);
    finger.Tap("quest_button");
  }
};

TEST_F(QuestTest, OnlyTheCurrentQuestCountsUnlessAnotherAllowsIt) {
  Start({"quest q_c_coin_20"});
  ASSERT_EQ(SavedPlayer().questDatas.size(), Content<QuestList>().quests.size());

  Quests().CheckQuest("q_c_stone_10", 5, 0);
  Quests().CheckQuest("q_u_Axe_2");
  Quests().CheckQuest("no_such_quest", 5, 0);
  for (const int index : {-1, 0, 1}) Quests().CheckQuest("q_c_coin_20", 7, index);
  EXPECT_EQ(Record("q_c_stone_10").countRequires, std::vector{0.0});
  EXPECT_TRUE(IsTextVisible("7 / 20"));

  Quests().DoneQuest();
  EXPECT_FALSE(Record("q_c_coin_20").isClaim);

  Quests().CheckQuest("q_c_coin_20", 30, 0);
  // From the next update on, once nothing that the same event called up covers the card.
  session.Step();
  EXPECT_TRUE(IsTextVisible("GET REWARD"));
  finger.Tap("quest_button");
  EXPECT_EQ(Quests().currentQuest->id, "q_u_Axe_2");
  // The quest that was done early shows for a moment, so that the claim is seen to have moved on.
  EXPECT_TRUE(IsTextVisible("Upgrade the axe to level 2"));
  EXPECT_FALSE(IsTextVisible("GET REWARD"));
  EXPECT_TRUE(session.TryWaitUntil([] { return IsTextVisible("GET REWARD"); }, 2));
  EXPECT_FALSE(Record("q_u_Axe_2").isClaim);

  session.Wait(4);
  EXPECT_EQ(SavedPlayer().accountExp, 10);
}

TEST_F(QuestTest, ATargetOfNothingShowsAsFull) {
  Start({"quest q_c_coin_20"});
  QuestScriptable quest = *Quests().CurrentScriptable();
  quest.maxRequires = {0};
  Quests().missionUI->SetupMission(quest, Record(quest.id));
  EXPECT_EQ(Quests().missionUI->slider->Value(), 1);
}

TEST_F(QuestTest, TheChestComesOnceAfterAWhile) {
  Start({"quest q_c_coin_20"});
  FinishCurrent();
  session.Wait(5);
  EXPECT_TRUE(Chests().empty());
  session.Wait(10);
  ASSERT_EQ(Chests().size(), 1u);
  EXPECT_EQ(Chests()[0]->chestData, Saved().lastChest);
}

/// The seconds for which the player leaves the next quest's reward on the card, when that quest
/// was done already.
class NextRewardTest : public QuestTest, public testing::WithParamInterface<double> {};

TEST_P(NextRewardTest, TheChestComesWithNoRewardLeftOnTheCardAndBringsThoseClaimedMeanwhile) {
  // The claim's chest lands this long after it, at the soonest.
  constexpr double kChestDelay = 5.5;
  constexpr double kLate = 0.5;
  Start({"quest q_c_coin_20"});
  Quests().CheckQuest("q_u_Axe_2");
  const double before = Data().Coin();
  FinishCurrent();
  const double claimedAt = Time::Elapsed();
  // The card shows the next quest's reward as soon as it has introduced that quest.
  session.WaitUntil([] { return IsTextVisible("GET REWARD"); }, "the next reward", 2);
  session.Wait(GetParam());
  EXPECT_TRUE(Chests().empty());
  finger.Tap("quest_button");
  ASSERT_TRUE(Record("q_u_Axe_2").isClaim);
  session.Wait(std::max(claimedAt + kChestDelay - Time::Elapsed(), 0.0) + kLate);
  ASSERT_EQ(Chests().size(), 1u);
  // One chest for two claims says so: a player took the first reward for lost.
  EXPECT_TRUE(session.TryWaitUntil([] { return IsTextVisible("Rewards of 2 quests"); }, 6));
  Chests()[0]->PlayAnimOpen();
  EXPECT_EQ(Data().Coin(), before + CoinsOf("q_c_coin_20") + CoinsOf("q_u_Axe_2"));
}

INSTANTIATE_TEST_SUITE_P(Seconds, NextRewardTest, testing::Values(1, 8));

TEST_F(QuestTest, AChestSurvivesACrashRightAfterTheClaim) {
  Start({"quest q_c_coin_20"});
  FinishCurrent();
  session.Kill();
  session.Start();
  session.Wait(10);
  ASSERT_EQ(Chests().size(), 1u);
  EXPECT_EQ(Chests()[0]->chestData->coinValue, CoinsOf("q_c_coin_20"));
}

TEST_F(QuestTest, AnUnopenedChestTakesInTheNextRewardAndFollowsThePlayer) {
  Start({"quest q_b_market"});
  const double before = Data().Coin();
  FinishCurrent();
  session.Wait(6);
  // It lands at his feet and offers itself, and he leaves it shut.
  finger.Tap("PanelChest/close");
  finger.WalkTo(playtest::PlayerPosition() + Vec2(-5, 0));
  FinishCurrent();
  session.Wait(6);
  ASSERT_EQ(Chests().size(), 1u);
  // Here the spot beside the player is taken by scenery, so the chest stands just off it, where
  // he can walk up to it.
  constexpr float kJustOff = 1;
  const Vec2 spot = PlayerController::Instance().chestPos->Position();
  const Vec2 place = Chests()[0]->Position();
  NavGrid& grid = *NavGrid::Current();
  EXPECT_FALSE(grid.IsWalkable(spot));
  EXPECT_NE(place, spot);
  EXPECT_LT(Distance(place, spot), kJustOff);
  EXPECT_EQ(grid.NearestReachable(playtest::PlayerPosition(), place), place);

  session.Restart();
  ASSERT_EQ(Chests().size(), 1u);
  Chests()[0]->PlayAnimOpen();
  session.Wait(6);
  EXPECT_EQ(Data().Coin(), before + CoinsOf("q_b_market") + CoinsOf("q_b_mainHouse"));
}

TEST_F(QuestTest, SwitchesFollowTheStateOfTheirQuest) {
  Start({"quest q_b_market"});
  std::string heard;
  const auto listen = [&](QuestSwitch& questSwitch, const char* name) {
    questSwitch.idTut = "q_b_mainHouse";
    questSwitch.onSetup.AddListener(questSwitch, [&heard, name] { heard += name; });
    questSwitch.onSetupComplete.AddListener(questSwitch, [&heard] { heard += "complete "; });
  };
  Scenes::Active().Instantiate("switches", [&](SceneObject& object) {
    listen(object.Add<SetupTutCurrent>(), "current ");
    listen(object.Add<SetupTut>(), "reached ");
  });

  Quests().GetCurrentQuest();
  EXPECT_EQ(heard, "");
  FinishCurrent();
  EXPECT_EQ(std::exchange(heard, ""), "reached current ");
  FinishCurrent();
  EXPECT_EQ(heard, "reached complete ");
}

TEST_F(QuestTest, NoQuestAsksForWoodFromTheSaleOfWoodUntilTheWayOnIsOpen) {
  // The market sells the whole bag, so the quests that follow the sale must not send the player
  // back to the trees: the next wood is asked for beyond the next land that is opened.
  Start({"quest q_c_coin_20"});
  const std::vector<QuestScriptable>& quests = Content<QuestList>().quests;
  const auto sale = std::ranges::find(quests, "q_c_coin_20", &QuestScriptable::id);
  ASSERT_TRUE(sale != quests.end());
  bool isLandOpened = false;
  for (auto quest = sale + 1; quest != quests.end() && !isLandOpened; ++quest) {
    for (const CheckQuestScript* report : Scenes::Active().FindAll<CheckQuestScript>()) {
      if (report->id != quest->id) continue;
      std::vector<ItemsData> cost;
      if (const auto* building = report->Object().FindInParents<Building>()) {
        cost = building->listRequireItems;
      } else if (const auto* land = report->Object().FindInParents<LandGroup>()) {
        cost = land->listRequireItems;
        isLandOpened = true;
      }
      EXPECT_EQ(FindStack(cost, ItemType::Wood), nullptr) << quest->id << " asks for wood";
    }
  }
  EXPECT_TRUE(isLandOpened);
}

TEST_F(QuestTest, TheCheckOfTheContentNamesEachFault) {
  Start({"quest q_c_coin_20"});
  std::vector<QuestScriptable> quests = Content<QuestList>().quests;
  EXPECT_EQ(FindCampaignFaults(quests, Scenes::Active()), std::vector<std::string>{});

  quests[7] = {.id = "q_new", .tutIds = {"nowhere"}, .sprite = "Prop/Nothing"};
  std::swap(quests[13], quests[14]);
  std::string faults;
  for (const std::string& fault : FindCampaignFaults(quests, Scenes::Active())) faults += fault;
  for (const char* expected :
       {"q_new is reported by nothing", "unknown tutorial nowhere", "sprite Prop/Nothing",
        "q_new_name in English", "q_new_hint in Spanish", "q_cr_pickaxe must be at position 13",
        "q_b_market is waited for"}) {
    EXPECT_TRUE(faults.find(expected) != std::string::npos) << expected;
  }
}

// One who knew only the quest's name walked to the forge's site with an empty bag.
TEST_F(QuestTest, TheCardTellsWhatThePlaceOfAQuestAsks) {
  Start({"quest q_b_forge"});
  EXPECT_EQ(playtest::FindObject("QuestCard/hint/text")->Get<Label>().Text(),
            "Bring 50<icon=Prop/Wood>. Tools are made here.");

  // A plot asks coins before its goods, and the pier the goods of its level.
  const auto& askedFor = Quests().missionUI->askedFor;
  EXPECT_EQ(askedFor("q_l_farm"),
            "800<icon=Prop/Coin>  30<icon=Prop/Plank>  15<icon=Prop/StoneBrick>");
  EXPECT_EQ(
      askedFor("q_b_ship_lv2"),
      "60<icon=Prop/RedWood>  15<icon=Prop/Rope>  15<icon=Prop/IronBar>  10<icon=Prop/GoldBar>");
  EXPECT_EQ(askedFor("q_c_wood_10"), "");
}

}  // namespace
}  // namespace game
