#include <map>

#include "core/config/data_factory.h"
#include "core/messages/message_manager.h"
#include "core/ui/panel_manager.h"
#include "engine/animation/animator.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "quests/quest_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::FindObject;

using HudTest = GameTest;

TEST_F(HudTest, TheBagsFillAndStacksFollowItsChanges) {
  Start({"quest q_b_market", R"({"showBtnBag": true})", "item Wood 499"});
  const auto& alarm = Hud().txtStorage->Object().Get<Animator>();
  EXPECT_EQ(alarm.CurrentState(), "Idle");

  Bag().AddItem(ItemType::Apple, 1);
  EXPECT_EQ(Hud().txtStorage->Text(), "500/500");
  EXPECT_EQ(alarm.CurrentState(), "ScaleRed");
  EXPECT_TRUE(Hud().GetItemTransform(ItemType::Apple).IsActive());

  Bag().RemoveItem(ItemType::Apple, 1);
  EXPECT_EQ(alarm.CurrentState(), "Idle");
  EXPECT_FALSE(Hud().GetItemTransform(ItemType::Apple).IsActive());
}

TEST_F(HudTest, TheStoredLevelOnlyRisesAndTheBarEndsFull) {
  Start({"quest q_b_market"});
  const std::vector<float>& thresholds = DataFactory::Instance().GetAccountLevelExp();
  TopPlayerInfo& info = *Hud().topPlayerInfo;
  const auto reach = [](float exp) {
    SavedPlayer().accountExp = exp;
    Send(KyrMessageType::OnUpdatePlayerInfo);
  };
  reach((thresholds[1] + thresholds[2]) / 2);
  EXPECT_EQ(info.lvtxt->Text(), "3");
  EXPECT_FLOAT_EQ(info.sliderLv->Value(), 0.5f);
  reach(0);
  EXPECT_EQ(SavedPlayer().levelAccount, 3);
  reach(thresholds.back());
  EXPECT_EQ(info.sliderLv->Value(), 1);
}

TEST_F(HudTest, TheJoystickHintWaitsForAnIdlePlayerWithNoWindowOpen) {
  Start({"quest q_b_market"});
  finger.Tap("HomePanel/settings");
  session.Wait(13);
  finger.Tap("SettingPanel/close");
  session.Wait(6);
  EXPECT_FALSE(FindObject("JoystickHint"));
  session.Wait(6);
  EXPECT_TRUE(FindObject("JoystickHint"));
  finger.Drag({270, 300}, {330, 300}, 0.3);
  EXPECT_FALSE(FindObject("JoystickHint"));
}

TEST_F(HudTest, TheLoginRewardIsFirstOfferedWhenTheShipsQuestIsClaimed) {
  Start({"quest q_b_ship_lv1"});
  Quests().CheckQuest("q_b_ship_lv1");
  EXPECT_FALSE(FindObject("DailyRewardWindow"));
  Quests().DoneQuest();
  EXPECT_TRUE(FindObject("DailyRewardWindow"));
}

TEST_F(HudTest, ChangingTheLanguageLeavesNoEnglishWordOnTheScreen) {
  Start({"quest q_b_market", "item Wood 3"});
  for (const auto window : {&PanelManager::shopWindow, &PanelManager::bagPanel,
                            &PanelManager::panelDailyReward, &PanelManager::settingPanel}) {
    OpenWindow(window);
  }
  session.Wait(1);
  std::map<Label*, std::string> worded;
  for (Label* label : playtest::VisibleLabels()) {
    const std::string text = label->PlainText();
    const bool isThePlayers = label->Object().name == "id" || text == "Hei";
    const auto isLetter = [](unsigned char character) { return std::isalpha(character) != 0; };
    if (!isThePlayers && std::ranges::count_if(text, isLetter) > 2) worded[label] = text;
  }
  ASSERT_GT(worded.size(), 20u);
  Localization::SetLanguage("Spanish");
  for (const auto& [label, english] : worded) EXPECT_NE(label->PlainText(), english);
}

}  // namespace
}  // namespace game
