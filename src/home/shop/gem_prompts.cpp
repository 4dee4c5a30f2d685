/*
 * Handles a player who is short of gems or coins. A button that takes gems asks
 * `CheckIfEnoughGem`, which opens the way to the shop when it fails. A shortage of coins can be
 * made up in `PanelGemSuggest`, which turns to that same prompt if the gems fall short too.
 */
#include "home/shop/gem_prompts.h"

#include <cmath>

#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/utils/number_format.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/label.h"
#include "home/shop/shop_panel.h"

namespace game {
namespace {

/// In single precision, which swallows the error that sums of prices pick up.
double RoundUp(double amount) { return std::ceil(static_cast<float>(amount)); }

}  // namespace

void MoveToShopPanel::Open(double missingGems) {
  OpenWindow(&PanelManager::panelMoveToShop).Get<MoveToShopPanel>().SetupPanel(missingGems);
}

void MoveToShopPanel::SetupPanel(double missingGems) {
  lackValue = missingGems;
  txtcontent->SetParameter("x", fmt::format("{}", lackValue));
}

void MoveToShopPanel::OnclickBtnShop() {
  const Ref<ShopPanel> shop = PanelManager::Instance().shopPanel;
  // An open shop is switched to its store tab; one that is already closing cannot be used, so a
  // new one is opened.
  if (shop && !shop->IsClosing()) {
    shop->StoreBtn();
  } else {
    ShopPanel::Open();
  }
  Hide();
}

bool ButtonUseGem::CheckIfEnoughGem() const {
  const double gems = Data().Gem();
  // With a price of 80 and 65 gems, the prompt asks for 15.
  if (gems < price) MoveToShopPanel::Open(price - gems);
  return gems >= price;
}

void PanelGemSuggest::Open(double missingCoins, Callback<> onComplete) {
  auto& prompt = OpenWindow(&PanelManager::gemSucggestPanel).Get<PanelGemSuggest>();
  prompt.SetupPanel(missingCoins, std::move(onComplete));
}

void PanelGemSuggest::SetupPanel(double missingCoins, Callback<> onComplete) {
  onComplete_ = std::move(onComplete);
  // Part of a gem counts as a whole one: 120 missing coins come to 2.4, so 3 gems.
  gemSucggest = RoundUp(missingCoins / kCoinsPerGem);
  lackValue = RoundUp(missingCoins);
  txtcoin->SetText(fmt::format("{} {}", Common::CovertNum(Data().Coin()), IconTag("Coin")));
  txtgem->SetText(fmt::format("{} {}", gemSucggest, IconTag("Gem")));
  txtcontent->SetParameter("x", fmt::format("{}", lackValue));
}

void PanelGemSuggest::OnclickBtn() {
  // A second press during the closing would otherwise pay and grant again.
  if (IsClosing()) return;
  Hide();
  if (Data().Gem() < gemSucggest) return MoveToShopPanel::Open(gemSucggest - Data().Gem());
  // The gems cover only the missing coins, so the coins in hand go as the rest of the price.
  // `onComplete_` therefore must not charge for them.
  Data().ChangeCoin(-Data().Coin(), "coin_suggest");
  Data().ChangeGem(-gemSucggest, "gem_suggest");
  onComplete_();
  Data().SaveData();
}

}  // namespace game
