#include "home/hud/joy_stick_tut.h"

#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/ui/joystick.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr float kSqrDeadZone = 0.01f;
/// Until the quest at this position is complete, the story decides when the hint shows.
constexpr std::size_t kLastGuidedQuest = 1;

bool IsPlayerAtALoss() {
  const QuestData* quest = SavedPlayer().QuestAt(kLastGuidedQuest);
  return quest && quest->isComplete && !PanelManager::Instance().IsWindowOpen() &&
         GameManager::Instance().player->state == PlayerState::Idle;
}

}  // namespace

void JoyStickTut::OnEnable() { Subscribe(*this, {KyrMessageType::OnShowTutJoystick}); }

void JoyStickTut::OnDisable() { Unsubscribe(*this); }

void JoyStickTut::Update() {
  if (SqrLength(GameManager::Instance().JoyStickPanel->joystick->Direction()) > kSqrDeadZone) {
    tutAnim->SetActive(false);
    timetmp_ = 0;
  } else if (timetmp_ <= timeCount) {
    timetmp_ += Time::Delta();
  } else {
    if (IsPlayerAtALoss()) tutAnim->SetActive(true);
    timetmp_ = 0;
  }
}

}  // namespace game
