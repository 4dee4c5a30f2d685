/*
 * Shows the account level and its progress bar, both worked out from the saved experience whenever
 * the component is enabled or hears one of its messages.
 */
#include "home/hud/top_player_info.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils/utils.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

void TopPlayerInfo::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnDonePrepareLevel, KyrMessageType::OnUpdatePlayerInfo});
  UpdateTopPlayerInfo();
}

void TopPlayerInfo::OnDisable() { Unsubscribe(*this); }

void TopPlayerInfo::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnDonePrepareLevel) Log("Update player info");
  UpdateTopPlayerInfo();
}

void TopPlayerInfo::UpdateTopPlayerInfo() {
  PlayerData& player = SavedPlayer();
  const ExpResult result = Utils::ComputeLevelAccountByExp(player.accountExp);
  // The stored level only rises here: with 4 stored and 5 computed, 5 is stored and saved, while
  // an equal or lower result causes no write.
  if (player.levelAccount < result.level) {
    player.levelAccount = result.level;
    Data().SaveData();
  }
  lvtxt->SetText(std::to_string(result.level));
  // The top level shows a full bar without using the division.
  sliderLv->SetValue(result.isMaxLevel ? 1 : Clamp01(result.exp / result.nextLevelExp));
  imgFill->Object().SetActive(sliderLv->Value() != 0);
}

}  // namespace game
