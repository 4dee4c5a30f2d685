/*
 * Runs the shop window: balances, the red dot and the switch between tabs. While enabled it
 * listens for currency and red dot messages and refreshes the part concerned. Both tab buttons go
 * through `ShowTab`, which sets the title, the button faces and the visible parts together.
 */
#include "home/shop/shop_panel.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/hud/balances.h"

namespace game {
namespace {

// These are positions in both `categoryShops` and `stateMachine`, so the two lists must keep this
// order.
constexpr std::size_t kStoreTab = 0;
constexpr std::size_t kMarketTab = 1;

}  // namespace

void CategoryShop::Show(bool isSelected) {
  imgSelect->Object().SetActive(isSelected);
  imgDeselect->Object().SetActive(!isSelected);
}

void ShopPanel::Open() {
  // Kept there so that the gem prompt can find an open shop and switch its tab.
  PanelManager::Instance().shopPanel = OpenWindow(&PanelManager::shopWindow).Get<ShopPanel>();
}

void ShopPanel::OnEnable() {
  // Brings the window up to date at once, as it gets no messages while disabled.
  CheckRedDot();
  UpdateCurrencyTxt();
  Subscribe(*this, {KyrMessageType::OnCurrencyChange, KyrMessageType::OnCheckRedDot});
}

void ShopPanel::OnDisable() { Unsubscribe(*this); }

void ShopPanel::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnCheckRedDot) CheckRedDot();
  if (message.type == KyrMessageType::OnCurrencyChange) UpdateCurrencyTxt();
}

void ShopPanel::UpdateCurrencyTxt() { ShowBalances(*txtcoin, *txtgem, *txtTicket); }

void ShopPanel::CheckRedDot() { iconRedShop->Object().SetActive(!Saved().freegemtaken); }

void ShopPanel::StoreBtn() { ShowTab(kStoreTab, "UI_Shop_Store"); }

void ShopPanel::PackBtn() { ShowTab(kMarketTab, "UI_Shop_Market"); }

void ShopPanel::ShowTab(std::size_t tab, const char* titleTerm) {
  txttitle->SetTerm(titleTerm);
  for (std::size_t i = 0; i < categoryShops.size(); ++i) {
    if (i == tab) {
      categoryShops[i]->Selected();
    } else {
      categoryShops[i]->Deselected();
    }
    // Needs an entry in `stateMachine` for every tab button, as the index is not checked.
    for (const Ref<SceneObject>& part : stateMachine[i]) part->SetActive(i == tab);
  }
}

}  // namespace game
