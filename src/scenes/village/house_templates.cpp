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

/// Says in pictures that `goods` become coins here.
SceneObject& AddTradeSign(SceneObject& display, std::string name, std::string_view goods) {
  SceneObject& sign = AddWorldCard(display.AddChild(std::move(name)), kSignSize);
  AddIcon(sign, "goods", Placement::Centred(kSignIconSize, {-kSignIconSpacing, 4}), goods);
  AddIcon(sign, "arrow", Placement::Centred(kSignIconSize * 0.6f, {0, 4}), "Ui/chevron");
  AddIcon(sign, "coin", Placement::Centred(kSignIconSize, {kSignIconSpacing, 4}), "Prop/Coin");
  return sign;
}

void AddCraftDisplay(MissionHouse& house) {
  house.uiCreateTool = AddDisplay(house, "craft");
  SceneObject& card = AddWorldCard(*house.uiCreateTool, kCraftCardSize);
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
  market.infoLeft = AddTradeSign(*market.infoObj, "sells_everything", "Prop/Wood");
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
