#include "core/ui/ui_effects.h"
#include "scenes/buildings/building_template.h"
#include "scenes/buildings/cost_board.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "scenes/village/village_templates.h"
#include "world/main_house/main_house.h"
#include "world/market/market.h"
#include "world/mission_house/mission_house.h"

namespace game {
namespace {

constexpr Vec2 kSignSize{290, 120};
constexpr Vec2 kSignIconSize{76, 76};
constexpr float kSignIconSpacing = 84;
/// Of a sign that also says in words what it shows.
constexpr Vec2 kCaptionedSignSize{430, 176};
constexpr float kCaptionHeight = 52;
constexpr Margins kCaptionMargins{20, 0, 20, 20};
constexpr Vec2 kCraftCardSize{400, 170};

/// Once the building stands, a zone at its door takes over from the build zone.
void AddDoor(Building& building, std::string_view pad) {
  TriggerRelay& door = AddZone(building.Object(), "door", pad, kDoorstep);
  door.onEnter.AddListener(building,
                           [&building](Collider& other) { building.OnPlayerEnter(other); });
  door.onExit.AddListener(building, [&building](Collider& other) { building.OnPlayerExit(other); });
  AddPad(door.Object(), pad);
  door.Object().SetActive(false);
  // The door takes the place of the site's marker too, which would sparkle for ever.
  building.circleUnlock->SetActive(false);
  building.circleUnlock = door.Object();
}

/// A place over the roof that starts switched off and pops up.
SceneObject& AddDisplay(Building& building, std::string name) {
  SceneObject& display = building.Object().AddChild(std::move(name), kOverRoof);
  display.SetActive(false);
  display.Add<TweenScaleAppear>();
  return display;
}

/// Says in pictures that `goods` become coins here. On a card taller than usual, the pictures keep
/// to its top.
SceneObject& AddTradeSign(SceneObject& display, std::string name, std::string_view goods,
                          Vec2 size = kSignSize) {
  SceneObject& sign = AddWorldCard(display.AddChild(std::move(name)), size);
  KeepOverBuilding(sign, kOverRoof.y);
  const float middle = 4 + (size.y - kSignSize.y) / 2;
  AddIcon(sign, "goods", Placement::Centred(kSignIconSize, {-kSignIconSpacing, middle}), goods);
  AddIcon(sign, "arrow", Placement::Centred(kSignIconSize * 0.6f, {0, middle}), "Ui/chevron");
  AddIcon(sign, "coin", Placement::Centred(kSignIconSize, {kSignIconSpacing, middle}), "Prop/Coin");
  return sign;
}

/// The same, which also says under the pictures what the term `caption` says.
SceneObject& AddCaptionedTradeSign(SceneObject& display, std::string name, std::string_view goods,
                                   std::string caption) {
  SceneObject& sign = AddTradeSign(display, std::move(name), goods, kCaptionedSignSize);
  const Placement line = Placement::AlongBottom(kCaptionHeight, kCaptionMargins);
  AddLabel(sign, "caption", line, theme::kNote, std::move(caption));
  return sign;
}

void AddCraftDisplay(MissionHouse& house) {
  house.uiCreateTool = AddDisplay(house, "craft");
  SceneObject& card = AddWorldCard(*house.uiCreateTool, kCraftCardSize);
  KeepOverBuilding(card, kOverRoof.y);
  house.iconTool = AddIconSlot(card, "tool", Placement::Docked(anchor::kLeft, {22, 4}, {124, 124}));
  house.txtCoinLeft =
      AddLabel(card, "missing", Placement::AlongTop(66, {160, 20, 24, 0}), theme::kHeading);
  SceneObject& bar =
      AddImage(card, "bar", Placement::AlongBottom(42, {160, 0, 24, 34}), "Ui/bar_back").Object();
  house.fill = AddImage(bar, "fill", Placement::Stretched(Margins::All(6)), "Ui/bar_gold");
}

}  // namespace

void BuildMarket(SceneObject& object, const MapObject& placed) {
  auto& market = object.Add<Market>();
  AddHouse(market, placed, "Ui/icon_sell");
  AddDoor(market, "pay");
  market.infoObj = AddDisplay(market, "sign");
  // The whole bag may hold what the next step needs, so the sign says that all of it is bought.
  market.infoLeft = AddCaptionedTradeSign(*market.infoObj, "sells_everything", "Prop/Wood",
                                          "market_buys_whole_bag");
  market.infoLeftMul = AddTradeSign(*market.infoObj, "sells_by_choice", "Prop/Bag");
  market.infoLeftMul->SetActive(false);
  OnQuestReached(object, Market::kWindowQuest, [&market] { market.SetupInfoObj(); });
}

void BuildMainHouse(SceneObject& object, const MapObject& placed) {
  auto& house = object.Add<MainHouse>();
  AddHouse(house, placed);
  AddDoor(house, "give");
}

void BuildMissionHouse(SceneObject& object, const MapObject& placed) {
  auto& house = object.Add<MissionHouse>();
  AddHouse(house, placed);
  AddPad(*house.buildObj, "pay", kDoorstep);
  AddCraftDisplay(house);
}

}  // namespace game
