/*
 * Builds one place in the daily shop as two layers: a cell with a clock and a note that there is
 * no offer, and over it a card with the goods and the buy button. The card covers the note while
 * it is on. AddOfferSlot returns the ItemDailyShop on the card, which holds references to the
 * parts that depend on the offer.
 */
#include "scenes/home/offer_slot.h"

#include "core/ui/anim_triggers.h"
#include "engine/animation/animator.h"
#include "home/shop/gem_prompts.h"
#include "home/shop/item_daily_shop.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr Margins kButtonFace{14, 10, 14, 22};

// These go on the cell and not on the card, so they remain when the card is switched off.
void AddEmptyShelf(SceneObject& cell) {
  cell.Add<Image>("Ui/slot_paper");
  AddIcon(cell, "clock", Placement::Centred({110, 110}, {0, 50}), "Ui/icon_clock").color.a = 0.45f;
  AddLabel(cell, "note", Placement::Centred({210, 100}, {0, -66}), theme::kNote,
           "UI_shop_no_offer");
}

void AddGoods(ItemDailyShop& slot) {
  // The 146 units at the bottom are for the buy button, which takes 20 to 140.
  const Placement well = Placement::Stretched({16, 16, 16, 146});
  SceneObject& ground = AddImage(slot.Object(), "goods", well, "Ui/slot").Object();
  AddRays(ground, Placement::Centred({200, 200}));
  slot.icon = AddIcon(ground, "icon", Placement::Centred({136, 136}, {0, 8}));
  const Placement corner = Placement::Docked(anchor::kBottomRight, {-16, 4}, {150, 64});
  slot.txtAmount =
      AddLabel(ground, "amount", corner, theme::Aligned(theme::kInked, anchor::kRight));

  const Placement tag = Placement::At(anchor::kTopLeft, {66, -30}, {150, 64});
  slot.saletag = AddRibbon(slot.Object(), "sale", tag);
  // The label is a child of the ribbon, so it tilts with it.
  slot.saletag->Object().SetRotation(12);
  slot.txtSale = slot.saletag->Object().Child("label").Get<Label>();
}

void AddSalePrices(ItemDailyShop& slot, SceneObject& face) {
  SceneObject& prices = AddRect(face, "prices", Placement::Stretched(kButtonFace));
  slot.txtdelete = AddLabel(prices, "old", Placement::Docked(anchor::kLeft, {6, 0}, {60, 60}),
                            theme::Sized(theme::kBody, 44));
  // The line through the old price is a child of that price, so the two move and hide together.
  SceneObject& strike = AddRect(slot.txtdelete->Object(), "strike", Placement::Centred({50, 4}));
  strike.Add<Image>(theme::kRed);
  strike.SetRotation(18);
  slot.txtnew = AddLabel(prices, "new", Placement::Stretched({.left = 62}), theme::kInked);
}

void AddBuyButton(ItemDailyShop& slot) {
  const Placement bottom = Placement::At(anchor::kBottom, {0, 80}, {222, 120});
  // Three pictures share one area: a grey base, and on it a green face for the list price and
  // another for the sale price. With both faces off, the grey one is seen.
  SceneObject& button = AddImage(slot.Object(), "buy", bottom, "Ui/button_grey").Object();
  slot.btnOn = AddImage(button, "list_price", Placement::Stretched(), "Ui/button_green");
  slot.txtPrice =
      AddLabel(slot.btnOn->Object(), "price", Placement::Stretched(kButtonFace), theme::kInked);
  slot.btnSale = AddImage(button, "sale_price", Placement::Stretched(), "Ui/button_green");
  AddSalePrices(slot, slot.btnSale->Object());
  // The click belongs to the grey base, so one listener serves whichever face is showing.
  OnClick(ActsOnce(MakeButton(button)), slot, &ItemDailyShop::OnClickBtn);
}

}  // namespace

ItemDailyShop& AddOfferSlot(SceneObject& grid, std::string name) {
  SceneObject& cell = AddRect(grid, std::move(name), Placement::Centred({0, 0}));
  AddEmptyShelf(cell);

  SceneObject& card = AddImage(cell, "slot", Placement::Stretched(), "Ui/card").Object();
  card.Add<Animator>("ui/window", Clock::Real);
  card.Add<ButtonUseGem>();
  auto& slot = card.Add<ItemDailyShop>();
  slot.uIPanelAnim = card.Add<UIPanelAnim>();
  AddGoods(slot);
  AddBuyButton(slot);
  // Only the card is switched off, after its parts are in place. The caller gets a slot that stays
  // invisible until its object is made active.
  card.SetActive(false);
  return slot;
}

}  // namespace game
