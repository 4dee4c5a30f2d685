#include "core/flow/game_manager.h"

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils/utils.h"
#include "engine/ui/joystick.h"
#include "world/world_controller.h"

namespace game {

using enum KyrMessageType;

void GameManager::OnEnable() {
  Subscribe(*this,
            {OnGameStart, OnUnFreezePlayer, OnFreezePlayer, OnHideJoysticks, OnShowJoysticks});
}

void GameManager::OnDisable() { Unsubscribe(*this); }

void GameManager::Start() {
  Send(OnGameStart);
  Send(OnPrepareLevel);
  Send(OnDonePrepareLevel);
}

void GameManager::OnApplicationPause(bool isPaused) {
  // A paused application may be ended, or lose power, without another word.
  Data().SaveData(isPaused ? Files::Durability::Disk : Files::Durability::Process);
}

void GameManager::Handle(const Message& message) {
  switch (message.type) {
    case OnGameStart: Ads().ShowBanner(); break;
    case OnFreezePlayer:
    case OnHideJoysticks:
      JoyStickPanel->joystick->Reset();
      JoyStickPanel->canvasGroup->SetAlpha(0);
      break;
    case OnUnFreezePlayer:
    case OnShowJoysticks: JoyStickPanel->canvasGroup->SetAlpha(1); break;
    default: break;
  }
}

Color GameManager::GetColorTier(Tier tier) const {
  const auto index = static_cast<std::size_t>(tier);
  return Utils::GetTagColor(colorString.at(index < colorString.size() ? index : 0));
}

SceneObject& PropContainer() { return *GameManager::Instance().worldController->itemPropContainer; }

}  // namespace game
