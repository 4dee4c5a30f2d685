/*
 * Gives single tutorials their own steps. The axe, craft and boss room steps begin with their
 * story if they have one and otherwise go straight to the hint, which a later hint request shows
 * again after the base class's part. Finishing a step reports its quest id or, in one case, hands
 * over the axe.
 */
#include "quests/tutorials/tut_steps.h"

#include "core/save/data_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "quests/quest_controller.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/pickups.h"
#include "quests/tutorials/tut_variants.h"

namespace game {

namespace {

constexpr float kAxeDelay = 2;

}  // namespace

void Tt1_0::SetupTut() {
  const QuestData* first = SavedPlayer().QuestAt(0);
  // StartTut hides this button, so a setup after the first quest is complete brings it back.
  if (first && first->isComplete) Hud().buttonSetting->Object().SetActive(true);
}

void Tt1_0::StartTut() {
  Tutorial::StartTut();
  Log("tut started");
  HomePanel& hud = Hud();
  for (const Ref<Button>& button :
       {hud.buttonBag, hud.buttonInventory, hud.buttonShop, hud.buttonSetting}) {
    button->Object().SetActive(false);
  }
  hud.topPlayerInfo->Object().SetActive(false);
}

void Tt1_0::OnClickShowTut() { Log("Show circle move"); }

void Tt1_0::DoneTut() {
  // The bag, inventory and shop buttons that StartTut also hid stay off here.
  Hud().buttonSetting->Object().SetActive(true);
  Hud().topPlayerInfo->Object().SetActive(true);
  Quests().CheckQuest("1_0");
}

void Tt1_1::StartTut() {
  if (listStoryCanvas.empty()) {
    // The real clock keeps the wait at two seconds whatever the game's time scale.
    DelayedCall(*this, kAxeDelay, [this] { ShowAxe(); }, Clock::Real);
  } else {
    ShowStoryCanvas();
  }
}

void Tt1_1::OnClickShowTut() {
  Tutorial::OnClickShowTut();
  ShowAxe();
}

void Tt1_1::ShowAxe() {
  pickupAxe->SetActive(true);
  ShowHint(pickupAxe, outlinable);
}

void Tt1_1::OnPickupAxe() {
  SavedPlayer().axe.isUnlock = true;
  LinePath::Instance().StopShowPath();
  // Reported only after the axe is unlocked and the old trail stopped, so a hint that the report
  // sets off is not stopped by the line above.
  DoneTut();
  pickupAxe->SetActive(false);
}

void Tt1_1::DoneTut() { Quests().CheckQuest("1_1"); }

void Tt1_2::DoneTut() {
  LinePath::Instance().StopShowPath();
  GiveAxe(*target);
}

void TutMainStep::DoneTut() { Quests().CheckQuest("1_10"); }

void TutCraft::SetupTut() {
  const QuestData* quest = SavedPlayer().QuestAt(questPosition_);
  // A quest that is complete but not yet claimed still gets its offer.
  if (quest && quest->isunlock && !quest->isClaim) craft_.MakeAt(*missionHouse);
}

void TutCraft::StartTut() {
  if (listStoryCanvas.empty()) {
    ShowCraft();
  } else {
    ShowStoryCanvas();
  }
}

void TutCraft::OnClickShowTut() {
  Tutorial::OnClickShowTut();
  ShowCraft();
}

void TutCraft::ShowCraft() {
  ShowHint(missionHouse->requireContainer, outlinable);
  craft_.MakeAt(*missionHouse);
}

void Tt1_44::StartTutInDungeon() {
  if (listStoryCanvas.empty()) {
    ShowBossRoom();
  } else {
    ShowStoryCanvas();
  }
}

void Tt1_44::OnClickShowTutInDungeon() {
  Tutorial::OnClickShowTutInDungeon();
  ShowBossRoom();
}

void Tt1_44::ShowBossRoom() {
  // Looked up anew for each hint, so the target is the boss room found at that moment.
  target = FindBossRoom();
  ShowHint(target, outlinable);
}

}  // namespace game
