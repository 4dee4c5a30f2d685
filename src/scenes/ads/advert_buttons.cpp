/*
 * Builds the buttons that offer something for an advert: on a panel, in the world, under a window
 * and in the shop. All carry the same sign sprite with a SetupBtnAds on it. The plain and the
 * world button are returned for the caller to wire, the coin button is stored in its window, and
 * the gem button comes back with its click already connected.
 */
#include "scenes/ads/advert_buttons.h"

#include "ads/buttons/button_ads_gem.h"
#include "ads/buttons/setup_btn_ads.h"
#include "core/ui/ui_window.h"
#include "core/visuals/sprite_controller.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr const char* kAdvertSign = "Ui/icon_advert";
constexpr float kSignSize = 80;
/// How far the face of a button lies above its middle, on account of the lip.
constexpr float kFaceLift = 6;

Placement SignPlacement() {
  return Placement::Docked(anchor::kLeft, {24, kFaceLift}, Vec2(kSignSize));
}

}  // namespace

Image& AddAdvertIcon(SceneObject& parent, std::string name, const Placement& placement) {
  Image& icon = AddIcon(parent, std::move(name), placement, kAdvertSign);
  icon.Object().Add<SetupBtnAds>().isNativeSize = false;
  return icon;
}

Button& AddAdvertButton(SceneObject& parent, std::string name, const Placement& placement,
                        std::string term) {
  Button& button =
      AddButton(parent, std::move(name), placement, ButtonColor::Gold, std::move(term));
  // The sign covers 24 to 104 from the left and the caption starts at 80 + 32 = 112, which leaves
  // a gap of 8. Margins of 10 above and 22 below put the caption's middle 6 higher, in line with
  // kFaceLift.
  RectTransform::Of(button.Object().Child("label"))
      .Place(Placement::Stretched({kSignSize + 32, 10, 20, 22}));
  AddAdvertIcon(button.Object(), "icon", SignPlacement());
  return button;
}

OnclickObj& AddWorldAdvertButton(SceneObject& parent, std::string name, Vec2 offset) {
  OnclickObj& button =
      AddWorldButton(parent, std::move(name), offset, kAdvertSign, "Ui/button_gold");
  // This path must match the children that AddWorldButton builds; renaming one of them there
  // breaks the lookup.
  button.Object().Child("look/canvas/face/icon").Add<SetupBtnAds>().isNativeSize = false;
  return button;
}

void AddCoinAdvertButton(UIWindow& window) {
  // Wholly below the frame, so that the list's last row, half shown to say that it scrolls, is
  // not taken for one hidden behind the button.
  constexpr float kBelowFrame = 14;
  // The offset goes to the button's middle, so half its height plus 14 puts its top edge 14 below
  // the frame, whatever the theme's button height is.
  const Placement edge = Placement::At(
      anchor::kBottom, {0, -theme::kButtonSize.y / 2 - kBelowFrame}, {360, theme::kButtonSize.y});
  window.adsBtn = AddAdvertButton(*window.window, "coin_advert", edge, "");
  // The amount comes from kAdvertCoins, so the caption follows a change of that constant.
  window.adsBtn->Object().Child("label").Get<Label>().SetText(
      fmt::format("+{} {}", UIWindow::kAdvertCoins, IconTag("Coin")));
}

ButtonAdsGem& AddFreeGemButton(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& object = AddRect(parent, std::move(name), placement);
  auto& gems = object.Add<ButtonAdsGem>();
  gems.imgButton = AddImage(object, "face", Placement::Stretched(), "Ui/button_gold");
  gems.greyBtn = AddImage(object, "grey", Placement::Stretched(), "Ui/button_grey");

  // The same 10 above and 22 below as in the advert button, which centres the row on the raised
  // face.
  SceneObject& row = AddRect(object, "row", Placement::Stretched({20, 10, 20, 22}));
  row.Add<RowLayout>(Axis::Horizontal, 12).alignment = anchor::kCentre;
  gems.iconads = AddAdvertIcon(row, "icon", Placement::Centred(Vec2(kSignSize))).Object();
  // Starts with no width and grows with its text, so that the row can centre sign and caption
  // together, 12 apart, in any language.
  AddLabel(row, "label", Placement::Centred({0, kSignSize}), theme::kInked, "advert_free")
      .GrowAlong(Axis::Horizontal);

  const auto corner = [](float size) {
    // Both marks share one middle, 12 in from the right and 8 down, so the dot of 52 lies wholly
    // within the badge of 72.
    return Placement::At(anchor::kTopRight, {-12, -8}, Vec2(size));
  };
  gems.iconred = AddImage(object, "dot", corner(52), "Ui/red_dot").Object();
  gems.iconcount = AddImage(object, "count", corner(72), "Ui/level_badge").Object();
  gems.txtcount =
      AddLabel(*gems.iconcount, "label", Placement::Stretched(), theme::Sized(theme::kInked, 36));
  ActsOnce(MakeButton(object)).onClick.AddListener(gems, [&gems] { gems.OnClickBtn(); });
  return gems;
}

}  // namespace game
