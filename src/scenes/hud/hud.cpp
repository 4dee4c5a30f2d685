/*
 * Assembles the HUD on its own canvas and hands its parts to the components that drive it. AddHud
 * creates the HomePanel first; the helpers then add the top bar, corner buttons, carried items and
 * bottom buttons, and store references to them in the panel. Clicks lead straight to HomePanel's
 * methods. Once those references are set, HudCover receives the rectangles of the pieces at each
 * side of the screen. The joystick's hint goes beneath the panel, and the clouds get a separate
 * canvas.
 */
#include "scenes/hud/hud.h"

#include "core/ui/hud_cover.h"
#include "engine/animation/animator.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "home/offers/banner_shift.h"
#include "quests/mission_ui.h"
#include "scenes/hud/counters.h"
#include "scenes/hud/overlays.h"
#include "scenes/level.h"
#include "scenes/player/player_templates.h"
#include "scenes/quests/quest_card.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

/// Between the HUD and the edges of the screen.
constexpr float kMargin = 24;
constexpr Vec2 kMenuButtonSize{152, 156};
constexpr Vec2 kSmallButtonSize{124, 128};
constexpr Vec2 kItemSize{140, 54};

void AddLevelBadge(TopPlayerInfo& info) {
  SceneObject& top = info.Object();
  // The bar runs from 110 to 310 and the badge below from 16 to 136, so the badge, added later,
  // overlaps the bar's start by 26.
  const Placement bar = Placement::Docked(anchor::kLeft, {110, 0}, {200, 48});
  info.sliderLv = AddBar(top, "experience", bar, "Ui/bar_blue");
  // This relies on AddBar making a child called "fill" that holds an Image.
  info.imgFill = info.sliderLv->Object().Child("fill").Get<Image>();

  const Placement left = Placement::Docked(anchor::kLeft, {kMargin - 8, 0}, {120, 120});
  SceneObject& badge = AddImage(top, "level", left, "Ui/level_badge").Object();
  info.lvtxt = AddLabel(badge, "label", Placement::Stretched(Margins::All(20)),
                        theme::Sized(theme::kInked, 50));
}

SceneObject& AddTopBar(HomePanel& hud) {
  SceneObject& top = AddRect(hud.Object(), "top", Placement::AlongTop(kTopBarHeight));
  auto& info = top.Add<TopPlayerInfo>();
  AddLevelBadge(info);

  // The counters are split between two owners: TopPlayerInfo gets the icons and HomePanel the
  // amounts.
  const Counters counters = AddCounters(top);
  info.iconCoin = counters.coins.icon;
  info.iconGem = counters.gems.icon;
  info.iconTicket = counters.tickets.icon;
  hud.cointxt = counters.coins.amount;
  hud.gemtxt = counters.gems.amount;
  hud.tickettxt = counters.tickets.amount;
  hud.topPlayerInfo = info;
  return top;
}

/// `column` counts from the right edge.
Button& AddCornerButton(HomePanel& hud, std::string name, float column, ButtonColor color,
                        std::string_view icon) {
  // Column 0 has its centre at -24 - 62 = -86 from the right and -148 - 64 = -212 from the top, so
  // the button touches the top strip's lower edge. Each further column moves 124 + 24 = 148 to the
  // left.
  const Vec2 centre = Vec2(-kMargin, -kTopBarHeight) - kSmallButtonSize / 2.f;
  const Vec2 offset = centre - Vec2(column * (kSmallButtonSize.x + kMargin), 0);
  const Placement placement = Placement::At(anchor::kTopRight, offset, kSmallButtonSize);
  return AddIconButton(hud.Object(), std::move(name), placement, color, icon);
}

void AddCornerButtons(HomePanel& hud, SceneName scene) {
  hud.buttonSetting = AddCornerButton(hud, "settings", 0, ButtonColor::Paper, "Ui/icon_settings");
  OnClick(*hud.buttonSetting, hud, &HomePanel::BtnSetting);
  // The way out exists in the dungeon alone; elsewhere column 1 stays empty.
  if (scene != SceneName::Dungeon) return;
  Button& escape = AddCornerButton(hud, "escape", 1, ButtonColor::Red, "Ui/icon_exit");
  OnClick(escape, hud, &HomePanel::BtnEscapeDungeon);
}

// Turns an empty object into one entry of the carried items. It is not called here but stored as
// HomePanel's itemTemplate, so it must not depend on anything except the object it is given.
void BuildCarriedItem(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kItemSize));
  object.Add<Image>("Ui/pill").patternScale = 0.8f;
  TextStyle style = theme::Aligned(theme::Sized(theme::kInked, 36), anchor::kRight);
  style.wraps = false;

  auto& entry = object.Add<ItemHome>();
  entry.valuetxt = AddLabel(object, "amount", Placement::Stretched({36, 0, 14, 0}), style);
  // The icon is larger than the pill: 66 against a height of 54, and it reaches from -27 to 39,
  // which is why the amount starts at 36.
  entry.icon = AddIcon(object, "icon", Placement::At(anchor::kLeft, {6, 0}, {66, 66}));
}

void AddCarriedItems(HomePanel& hud) {
  // -148 - 128 - 24 = -300 puts the column one margin below the corner buttons.
  const Vec2 offset{-kMargin, -kTopBarHeight - kSmallButtonSize.y - kMargin};
  // The height starts at 0 because the layout's fitsContent takes it from the entries.
  const Placement column = Placement::Docked(anchor::kTopRight, offset, {kItemSize.x, 0});
  hud.contentItems = AddRect(hud.Object(), "items", column);
  hud.contentItems->Add<RowLayout>(Axis::Vertical, 10).fitsContent = true;
  hud.itemTemplate = BuildCarriedItem;
}

/// Buttons side by side; one that is hidden leaves no gap.
SceneObject& AddButtonRow(SceneObject& parent, std::string name) {
  const Placement corner = Placement::Docked(anchor::kBottomLeft, {0, 0}, kMenuButtonSize);
  SceneObject& row = AddRect(parent, std::move(name), corner);
  auto& layout = row.Add<RowLayout>(Axis::Horizontal, 16);
  layout.alignment = anchor::kLeft;
  layout.fitsContent = true;
  return row;
}

void AddTestShortcuts(HomePanel& hud, SceneObject& menu) {
  // The row sits inside the menu's row as a single entry, so hiding it takes both shortcuts out of
  // the layout at once.
  SceneObject& row = AddButtonRow(menu, "cheats");
  const Placement size = Placement::Centred(kSmallButtonSize);
  OnClick(AddIconButton(row, "goods", size, ButtonColor::Purple, "Ui/icon_gift"), hud,
          &HomePanel::BtnCheat);
  OnClick(AddIconButton(row, "dungeon", size, ButtonColor::Purple, "Ui/icon_dungeon"), hud,
          &HomePanel::BtnDungeon);
  row.SetActive(false);
  hud.cheats = row;
}

void AddMenu(HomePanel& hud, SceneObject& bottom) {
  SceneObject& menu = AddButtonRow(bottom, "menu");
  const Placement size = Placement::Centred(kMenuButtonSize);
  hud.buttonShop = AddIconButton(menu, "shop", size, ButtonColor::Blue, "Ui/icon_shop");
  // OnClick returns the button, which lets the same line hide it. Shop, inventory and bag all
  // start hidden, but HomePanel already holds them.
  OnClick(*hud.buttonShop, hud, &HomePanel::BtnShop).Object().SetActive(false);
  // The dot is a child of the button, so it is hidden along with it.
  hud.iconRedShop = AddRedDot(hud.buttonShop->Object());

  hud.buttonInventory =
      AddIconButton(menu, "inventory", size, ButtonColor::Blue, "Ui/icon_equipment");
  OnClick(*hud.buttonInventory, hud, &HomePanel::BtnInventory).Object().SetActive(false);
  AddTestShortcuts(hud, menu);
}

void AddBagButton(HomePanel& hud, SceneObject& bottom) {
  // The button's right edge ends 8 inside the strip, which itself keeps 32 from the screen's edge.
  const Vec2 offset{-kMenuButtonSize.x / 2 - 8, 0};
  const Placement corner = Placement::At(anchor::kRight, offset, kMenuButtonSize);
  hud.buttonBag = AddIconButton(bottom, "bag", corner, ButtonColor::Paper, "Ui/icon_bag");
  OnClick(*hud.buttonBag, hud, &HomePanel::BtnBag).Object().SetActive(false);

  TextStyle style = theme::Sized(theme::kInked, 40);
  style.wraps = false;
  const Placement above = Placement::At(anchor::kTop, {0, 30}, {200, 56});
  // The label is a child of the bag button and shows only while the button does. It does not wrap,
  // so a long text may run past its 200 units without breaking into lines.
  hud.txtStorage = AddLabel(hud.buttonBag->Object(), "fill", above, style);
  hud.txtStorage->Object().Add<Animator>("ui/bag_fill", Clock::Real);
}

void AddBottomButtons(HomePanel& hud) {
  const Placement strip = Placement::AlongBottom(kMenuButtonSize.y, Margins::All(kMargin + 8));
  SceneObject& bottom = AddRect(hud.Object(), "bottom", strip);
  AddMenu(hud, bottom);
  AddBagButton(hud, bottom);
  hud.Object().Add<AdjustButtonsHomePanel>().buttonsBottom = bottom;
}

}  // namespace

void AddHud(Level& level) {
  SceneObject& canvas = AddCanvas(level.scene, "HudCanvas", kHudOrder);
  // Added ahead of the panel, so the panel's contents are drawn over the hint.
  AddJoystickHint(canvas);
  SceneObject& object = AddRect(canvas, "HomePanel");
  auto& hud = object.Add<HomePanel>();
  level.panels.homePanel = hud;

  SceneObject& top = AddTopBar(hud);
  AddCornerButtons(hud, level.game.sceneName);
  AddCarriedItems(hud);
  AddBottomButtons(hud);
  // The card starts right below the top strip; the boosts follow one margin below the card.
  const MissionUI& card = AddQuestCard(object, {kMargin, -kTopBarHeight});
  SceneObject& boosts =
      AddBoostWidgets(object, {kMargin, -kTopBarHeight - kQuestCardSize.y - kMargin});
  // This has to come after the helpers, because it follows references that they set. The quest
  // card's two backgrounds count both at the top and at the sides.
  auto& cover = object.Add<HudCover>();
  cover.top = {RectTransform::Of(top), RectTransform::Of(card.imgBG->Object()),
               RectTransform::Of(*card.tutorialBack)};
  cover.sides = {RectTransform::Of(card.imgBG->Object()), RectTransform::Of(*card.tutorialBack),
                 RectTransform::Of(hud.buttonSetting->Object()),
                 RectTransform::Of(*hud.contentItems), RectTransform::Of(boosts)};
  // The buttons and the bag's label are listed one by one instead of the strip, which also spans
  // the empty middle.
  cover.bottom = {
      RectTransform::Of(hud.buttonShop->Object()), RectTransform::Of(hud.buttonInventory->Object()),
      RectTransform::Of(hud.buttonBag->Object()), RectTransform::Of(hud.txtStorage->Object())};
  AddCloudIntro(AddCanvas(level.scene, "CloudCanvas", kIntroOrder));
}

}  // namespace game
