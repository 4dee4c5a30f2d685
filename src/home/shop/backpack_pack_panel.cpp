#include "home/shop/backpack_pack_panel.h"

#include <algorithm>

#include "combat/equipment/backpack_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "home/shop/gem_prompts.h"

namespace game {

bool BackpackPackPanel::IsOnOffer() {
  const auto isTheOffer = [](const BackpackData& backpack) {
    return backpack.id == kBackpackId && !backpack.isUnlock;
  };
  return !Saved().isBoughtBackpack && std::ranges::any_of(SavedPlayer().backpackDatas, isTheOffer);
}

void BackpackPackPanel::OnUseGem() {
  if (!IsOnOffer()) return Hide();
  if (!buttonUseGem->CheckIfEnoughGem()) return;

  // The payment saves, so it comes last.
  Saved().isBoughtBackpack = true;
  BackpackController::Instance().UnlockBackpack(kBackpackId);
  BackpackController::Instance().EquipBackpack(kBackpackId);
  Data().ChangeGem(-kPrice, "buy_backpack");

  Send(KyrMessageType::OnBagStorageChange);
  oncomplePurchase();
  Hide();
}

void BackpackShelf::OpenOffer() {
  offer_ = OpenWindow(&PanelManager::backpackPackPanel).Get<BackpackPackPanel>();
  offer_->oncomplePurchase = {*this, [this] { Refresh(); }};
}

// A player who is sent to the Store tab for gems must not find it covered by the offer.
void BackpackShelf::OnDisable() {
  if (offer_) offer_->Object().Destroy();
}

void BackpackShelf::Refresh() {
  const bool isOnOffer = BackpackPackPanel::IsOnOffer();
  offerButton->SetActive(isOnOffer);
  soldMark->SetActive(!isOnOffer);
}

}  // namespace game
