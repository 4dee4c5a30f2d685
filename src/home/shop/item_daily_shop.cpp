/*
 * Shows one offer of the saved draw in a slot and sells it for gems. `SetupItem` ties the slot to
 * a position, and `Offer` looks the offer up there whenever it is needed. Currency messages
 * refresh only whether the price can be met. A purchase marks the offer as bought, delivers the
 * goods, pays, and then plays the closing before the slot is hidden.
 */
#include "home/shop/item_daily_shop.h"

#include <cmath>

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/anim_triggers.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/hud/balances.h"
#include "home/hud/home_panel.h"
#include "home/shop/gem_prompts.h"

namespace game {
namespace {

constexpr int kFlyingIcons = 10;
constexpr float kClosingSeconds = 0.33f;

}  // namespace

int OfferCost(const DailyShopResource& offer) {
  if (offer.salePercent <= 0) return offer.price;
  const float hundredth = static_cast<float>(offer.price) / 100;
  // Rounds up, so a discount never makes a priced offer free: 50 at 20 percent costs 40, 7 at 60
  // percent comes to 2.8 and costs 3, and 1 at 90 percent still costs 1.
  return Truncate(std::ceil(hundredth * static_cast<float>(100 - offer.salePercent)));
}

void ItemDailyShop::OnEnable() { Subscribe(*this, {KyrMessageType::OnCurrencyChange}); }

void ItemDailyShop::OnDisable() { Unsubscribe(*this); }

DailyShopResource* ItemDailyShop::Offer() const {
  // Looked up afresh because a reset empties and refills the vector, which would leave a kept
  // pointer dangling.
  std::vector<DailyShopResource>& draw = Saved().listdailyshopData;
  return position_ < draw.size() ? &draw[position_] : nullptr;
}

void ItemDailyShop::SetupItem(std::size_t position) {
  position_ = position;
  const DailyShopResource& offer = Saved().listdailyshopData.at(position);
  // The slot may still be closing after a purchase from the last draw.
  closing_.Kill();
  uIPanelAnim->PlayAnimOpen();

  LoadIcon(*icon, NameOf(offer.type));
  txtPrice->SetText(fmt::format("{} {}", IconTag("Gem"), offer.price));
  txtAmount->SetText(std::to_string(offer.amount));
  txtSale->SetText(fmt::format("-{}%", offer.salePercent));
  txtdelete->SetText(std::to_string(offer.price));
  txtnew->SetText(fmt::format("{} {}", IconTag("Gem"), OfferCost(offer)));

  const bool isOnSale = offer.salePercent > 0;
  btnOn->Object().SetActive(!isOnSale);
  btnSale->Object().SetActive(isOnSale);
  saletag->Object().SetActive(isOnSale);
  ShowAffordable();
}

void ItemDailyShop::ShowAffordable() {
  const DailyShopResource* offer = Offer();
  // A currency message can arrive while a bought slot is closing; its button is then left as it
  // is.
  if (!offer || offer->isBuy) return;
  const bool isAffordable = Data().Gem() >= OfferCost(*offer);
  btnOn->SetEnabled(isAffordable);
  btnSale->SetEnabled(isAffordable);
}

void ItemDailyShop::OnClickBtn() {
  DailyShopResource* offer = Offer();
  // The slot stays visible for a moment after a purchase, and this keeps a second press from
  // buying again.
  if (!offer || offer->isBuy) return;
  auto& gemButton = Object().Get<ButtonUseGem>();
  // The price is set at the press, so the check and the payment use the discounted cost of the
  // offer now in the slot.
  gemButton.price = OfferCost(*offer);
  if (!gemButton.CheckIfEnoughGem()) return;

  // The payment saves, so it comes last.
  offer->isBuy = true;
  Bag().AddItem(offer->type, offer->amount);
  Data().ChangeGem(-gemButton.price, "daily_resource");

  FlyReward(NameOf(offer->type), kFlyingIcons, Object(), Hud().buttonBag->Object());
  uIPanelAnim->PlayAnimClose();
  closing_ =
      DelayedCall(*this, kClosingSeconds, [this] { Object().SetActive(false); }, Clock::Real);
}

}  // namespace game
