/*
 * Scripts the scenes that PlayEvent starts. The intro completes its quest by itself; the joystick
 * and villager scenes mark their event as played and give the hint a second later. The gate scene
 * has no routine: it gives the hint at once and marks nothing.
 */
#include "quests/story/story_events.h"

#include "combat/breakables/breakables.h"
#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "home/hud/home_panel.h"
#include "player/player_controller.h"
#include "quests/quest_controller.h"
#include "quests/tutorials/pickups.h"
#include "world/workers/ai_1st_villager.h"

namespace game {

namespace {

constexpr float kCloseUpSeconds = 6;
constexpr float kIntroSeconds = 8;
constexpr float kThanksSeconds = 1;

}  // namespace

Routine IntroEventStory::EventCor() {
  PlayerController::Instance().anim->PlayAnimation("Sleep");
  closeUp->SetEnabled(true);
  co_await RealSeconds(kCloseUpSeconds);
  closeUp->SetEnabled(false);
  // The idle loop starts 8 real seconds after the scene began: 6 under the close-up, then 8 - 6 =
  // 2 in the player's view.
  co_await RealSeconds(kIntroSeconds - kCloseUpSeconds);
  PlayerController::Instance().PlayLoopAnimation(PlayerAnimation::Idle);
  CompleteQuest();
}

Routine JoystickEventStory::EventCor() {
  Hud().Object().SetActive(true);
  // The HUD was off when the level was prepared.
  Hud().ResetAds();
  GameManager::Instance().JoyStickPanel->Object().SetActive(true);
  Send(KyrMessageType::OnShowTutJoystick);
  Send(KyrMessageType::OnCurrencyChange);
  Send(KyrMessageType::OnUpdateBtn);
  // Marked before the wait for the hint, so a scene that is cut off during that second still
  // counts as played.
  EventPlayed();
  co_await ShowHintLater();
}

Routine EventBBTextVillager::EventCor() {
  aI1StVillager->ChangeDestination(*aI1StVillager->villagerPoint);
  aI1StVillager->ShowBubble("tut_d_edler_villager", true);
  EventPlayed();
  co_await ShowHintLater();
}

Routine EventSave1stVillager::EventCor() {
  GiveAxe(aI1StVillager->Object());
  co_await Seconds(kThanksSeconds);
  aI1StVillager->ChangeDestination(*aI1StVillager->villagerPoint);
  SetActive(PlayerController::Instance().attrangeCircle, false);
  EventPlayed();
  co_await ShowHintLater();
}

void EventTurnOnAttackRange::PlayEvent() {
  // The circle and the trigger are set to a fixed state, not toggled, so playing this again only
  // repeats the hint.
  SetActive(PlayerController::Instance().attrangeCircle, true);
  breakableGate->triggerCollider->SetEnabled(true);
  Quests().OnClickShowTut();
}

}  // namespace game
