#pragma once

#include "core/messages/message.h"
#include "engine/tween/tween.h"

namespace game {

class UIPanelAnim;
struct DailyShopResource;

/// The gems that an offer costs after its discount.
int OfferCost(const DailyShopResource& offer);

/// The slot of one offer. Its object also has a `ButtonUseGem`.
class ItemDailyShop : public Component, public IMessageHandle {
 public:
  Ref<UIPanelAnim> uIPanelAnim;
  Ref<Image> icon;
  /// The faces of the button at the list price and at a discount. Each lies over a grey one.
  Ref<Image> btnOn;
  Ref<Image> btnSale;
  Ref<Image> saletag;
  Ref<Label> txtPrice;
  Ref<Label> txtAmount;
  Ref<Label> txtSale;
  /// The price before and after the discount.
  Ref<Label> txtdelete;
  Ref<Label> txtnew;

  /// Shows the offer at `position` in the saved draw.
  void SetupItem(std::size_t position);
  /// Buys the offer.
  void OnClickBtn();
  void Handle(const Message& /*message*/) override { ShowAffordable(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// None when the draw has no such offer.
  DailyShopResource* Offer() const;
  void ShowAffordable();

  std::size_t position_ = 0;
  Tween closing_;
};

}  // namespace game
