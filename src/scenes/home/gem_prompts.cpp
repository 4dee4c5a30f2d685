/*
 * Builds the two prompts for a purchase that the player cannot pay: one for missing gems, whose
 * button leads to the shop, and one for missing coins, which also shows a row with amounts of
 * coins and gems. Both put a picture above a message and a green button at the bottom.
 */
#include "home/shop/gem_prompts.h"

#include "scenes/home/home_windows.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr float kShowcaseHeight = 280;

/// What the two prompts share: a picture of what is missing above the message, which it returns.
Label& AddShortage(SceneObject& content, std::string_view picture, std::string term) {
  AddShowcase(content, Placement::AlongTop(kShowcaseHeight), 280, picture);
  // The message starts 12 units under the picture and takes 292 to 442 from the top.
  const Placement below = Placement::AlongTop(150, {.top = kShowcaseHeight + 12});
  return AddLabel(content, "text", below, theme::Sized(theme::kBody, 44), std::move(term));
}

// Leaves the click to the caller, since the button does something different in each prompt.
Button& AddConfirm(SceneObject& content, std::string term) {
  const Placement bottom = Placement::At(anchor::kBottom, {0, 65}, {440, 130});
  return AddButton(content, "confirm", bottom, ButtonColor::Green, std::move(term));
}

}  // namespace

void BuildGemsShortPrompt(SceneObject& object) {
  auto& prompt = object.Add<MoveToShopPanel>();
  SceneObject& content = AddWindowFrame(prompt, "UI_gems_short_title", 590).content;
  prompt.txtcontent = AddShortage(content, "Shop/gems_1", "UI_gems_short");
  OnClick(AddConfirm(content, "UI_gems_short_go"), prompt, &MoveToShopPanel::OnclickBtnShop);
}

void BuildCoinsShortPrompt(SceneObject& object) {
  auto& prompt = object.Add<PanelGemSuggest>();
  SceneObject& content = AddWindowFrame(prompt, "UI_coins_short_title", 730).content;
  prompt.txtcontent = AddShortage(content, "Shop/coins_1", "UI_coins_short");

  // The button fills the lowest 130 units, so the row starts one gap above it.
  const Placement row = Placement::AlongBottom(120, {.bottom = 130 + theme::kGap});
  SceneObject& price = AddImage(content, "price", row, "Ui/row").Object();
  constexpr TextStyle kAmount = theme::Sized(theme::kHeading, 56);
  // The amounts span 50 to 350 units to either side of the middle, clear of the plus sign, which
  // ends at 32. Both labels start empty and are handed to the prompt.
  prompt.txtcoin = AddLabel(price, "coins", Placement::Centred({300, 90}, {-200, 0}), kAmount);
  AddIcon(price, "plus", Placement::Centred({64, 64}), "Ui/plus");
  prompt.txtgem = AddLabel(price, "gems", Placement::Centred({300, 90}, {200, 0}), kAmount);
  OnClick(AddConfirm(content, "UI_coins_short_pay"), prompt, &PanelGemSuggest::OnclickBtn);
}

}  // namespace game
