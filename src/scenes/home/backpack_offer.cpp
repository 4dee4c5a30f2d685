/*
 * Builds the two views of the backpack on offer: a shelf in the shop's tab, which leads to the
 * offer, and the window where it is paid for with gems. Both draw the picture and the text through
 * AddBackpackDisplay and use the same place for the button.
 */
#include "scenes/home/backpack_offer.h"

#include "combat/equipment/equipment_definitions.h"
#include "core/save/data_controller.h"
#include "engine/assets/assets.h"
#include "home/shop/backpack_pack_panel.h"
#include "home/shop/gem_prompts.h"
#include "scenes/home/home_windows.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

// The point is the button's centre, so it reaches from 5 to 145 units above the bottom. The text
// of the display starts at 158 and ends at 298, and the picture stays above 310.
const Placement kButtonPlace = Placement::At(anchor::kBottom, {0, 75}, {440, 140});

// Finds the definition by id, and throws when there is none, so that a wrong id fails while the
// view is built and not later with an empty text.
const BackpackScriptableObj& OfferedBackpack() {
  for (const BackpackScriptableObj& backpack : Content<EquipmentDefinitions>().backpacks) {
    if (backpack.backpackData.id == BackpackPackPanel::kBackpackId) return backpack;
  }
  throw std::runtime_error("the backpack on offer has no definition");
}

/// The backpack, and what it is good for, above the place of the button.
void AddBackpackDisplay(SceneObject& parent, float pictureSize) {
  Image& picture =
      AddShowcase(parent, Placement::Stretched({.bottom = 310}), pictureSize, "Shop/backpack");
  MakePulse(picture.Object());
  Label& text = AddLabel(parent, "text", Placement::AlongBottom(140, {.bottom = 158}),
                         theme::kHeading, "UI_backpack_text");
  text.SetParameter("x", std::to_string(OfferedBackpack().capapcity));
}

}  // namespace

void AddBackpackShelf(SceneObject& tab) {
  AddBackpackDisplay(tab, 440);
  const Placement top = Placement::At(anchor::kTop, {0, -62}, {520, 84});
  Label& name =
      AddRibbon(tab, "name", top, "UI_backpack_title").Object().Child("label").Get<Label>();
  name.SetStyle(theme::kInked);

  auto& shelf = tab.Add<BackpackShelf>();
  // The button and the "owned" label lie on the same spot, so one of them has to be hidden. The
  // shelf gets both objects for that purpose; neither is switched off here.
  Button& offer = AddButton(tab, "offer", kButtonPlace, ButtonColor::Green, "UI_shop_view_offer");
  shelf.offerButton = OnClick(offer, shelf, &BackpackShelf::OpenOffer).Object();
  shelf.soldMark =
      AddLabel(tab, "owned", kButtonPlace,
               theme::Tinted(theme::Sized(theme::kHeading, 60), theme::kGreen), "UI_shop_owned")
          .Object();
}

void BuildBackpackOffer(SceneObject& object) {
  auto& offer = object.Add<BackpackPackPanel>();
  SceneObject& content = AddWindowFrame(offer, "UI_backpack_title", 760).content;
  AddBackpackDisplay(content, 380);

  PriceButton& buy = AddPriceButton(content, "buy", kButtonPlace, "Gem");
  buy.SetPrice(BackpackPackPanel::kPrice);
  // Compared once, while the window is built; a balance equal to the price is enough. The price
  // itself is set in two places, on the button and on its ButtonUseGem, and both must agree.
  buy.SetAffordable(Data().Gem() >= BackpackPackPanel::kPrice);
  OnClick(*buy.button, offer, &BackpackPackPanel::OnUseGem);
  offer.buttonUseGem = buy.Object().Add<ButtonUseGem>();
  offer.buttonUseGem->price = BackpackPackPanel::kPrice;
}

}  // namespace game
