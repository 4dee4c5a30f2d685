/*
 * Furnishes the buildings that produce or store goods: factories, mines and the storage house.
 * Each begins with AddHouse, which makes the site, the built looks and the button, and then gets
 * its pads and a counter over the roof. The counters are world cards whose icons, numbers and bars
 * are handed to the building's components through their fields. A factory also gets two zones that
 * pass the player's coming and going to its handlers.
 */
#include "scenes/buildings/producer_templates.h"

#include "core/visuals/sprite_controller.h"
#include "engine/animation/animator.h"
#include "scenes/buildings/building_content.h"
#include "scenes/buildings/building_template.h"
#include "scenes/buildings/cost_board.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "world/buildings/building_parts.h"
#include "world/storage/storage_house.h"

namespace game {
namespace {

/// Far enough apart that the player's figure, on foot, never covers both pads.
constexpr Vec2 kGivePlace = kDoorstep - Vec2{1.85f, 0};
// With a doorstep at y -1.35 the pads lie at x -1.85 and 1.85, so their middles are 3.7 apart.
constexpr Vec2 kTakePlace = kDoorstep + Vec2{1.85f, 0};
/// For the low mines, and for the stock board, which grows upwards.
constexpr Vec2 kOnRoof = kOverRoof - Vec2{0, 0.6f};
/// From the middle of a pad, and the icon's size there: beside the arrow and within the dashed
/// edge, so that nothing drawn of the pad lies outside what senses the player.
constexpr Vec2 kPadItemPlace{0.6f, -0.22f};
constexpr float kPadItemScale = 0.6f;

constexpr Vec2 kIconSize{76, 76};
constexpr TextStyle kCount{.size = 48, .color = theme::kInk, .wraps = false};
constexpr Vec2 kTileSize{124, 64};
constexpr int kTileColumns = 3;
// Three tiles of 124 make 372. Card, heading and grid share this width, so a full row of tiles
// just fits.
constexpr float kStockWidth = kTileSize.x * kTileColumns;

/// A place on the upper line of a counter, `x` from its middle.
Placement OnCounter(float x, Vec2 size) { return Placement::At(anchor::kTop, {x, -56}, size); }

Image& AddItemIcon(SceneObject& card, std::string name, float x, ItemType type) {
  return AddIcon(card, std::move(name), OnCounter(x, kIconSize), IconName(NameOf(type)));
}

/// A number that can raise the alarm.
Label& AddCount(SceneObject& parent, std::string name, const Placement& placement) {
  Label& label = AddLabel(parent, std::move(name), placement, kCount);
  label.Object().Add<Animator>("buildings/alert");
  return label;
}

// Returns the fill inside the bar, not the bar, because that is what a counter keeps in its
// `fill`.
Image& AddProgress(SceneObject& card) {
  const Placement placement = Placement::AlongBottom(40, {24, 0, 24, 30});
  SceneObject& bar = AddImage(card, "progress", placement, "Ui/bar_back").Object();
  return AddImage(bar, "fill", Placement::Stretched(Margins::All(6)), "Ui/bar_green");
}

// The five parts fill the card of 450 from left to right without touching: the input icon spans
// -204 to -128, its number -125 to 5, the arrow 12 to 48, the output icon 56 to 132 and its number
// 134 to 206. A wider part needs its neighbours moved.
ExchangeCanvas& AddExchangeCanvas(SceneObject& factory, const FactoryKind& kind) {
  auto& counter = factory.AddChild("counter", kOverRoof).Add<ExchangeCanvas>();
  SceneObject& card = AddWorldCard(counter.Object(), {450, 170});
  KeepOverBuilding(card, kOverRoof.y);
  counter.icon = AddItemIcon(card, "input_icon", -166, kind.input);
  counter.txt = AddCount(card, "input", OnCounter(-60, {130, 60}));
  AddIcon(card, "arrow", OnCounter(30, {36, 46}), "Ui/chevron");
  counter.iconExchange = AddItemIcon(card, "output_icon", 94, kind.output);
  counter.txtExchange = AddCount(card, "output", OnCounter(170, {72, 60}));
  counter.fill = AddProgress(card);
  return counter;
}

GenerateValue& AddGenerateValue(SceneObject& mine, ItemType item) {
  auto& counter = mine.AddChild("counter", kOnRoof).Add<GenerateValue>();
  SceneObject& card = AddWorldCard(counter.Object(), {290, 170});
  // The height must be that of the counter's place, since the room to move down is measured from
  // it: 3.3 less the button's top at 1.65 leaves 1.65 here, against 2.25 for a factory's counter
  // at 3.9.
  KeepOverBuilding(card, kOnRoof.y);
  counter.icon = AddItemIcon(card, "icon", -84, item);
  counter.txt = AddCount(card, "stock", OnCounter(42, {160, 60}));
  counter.fill = AddProgress(card);
  return counter;
}

/// A pad with the item that changes hands on it.
void AddItemPad(SceneObject& parent, std::string_view kind, ItemType item, Vec2 offset = {0, 0}) {
  SceneObject& pad = AddPad(parent, kind, offset);
  SpriteRenderer& icon =
      AddSprite(pad, "item", IconName(NameOf(item)), kPadItemPlace, Layer::Ground);
  // Pad and item share the ground layer, so the order puts the item on top.
  icon.order = 1;
  icon.Object().SetScale(kPadItemScale);
}

using ZoneHandler = void (ProductHouse::*)(Collider&);

// Binds the handlers to this very factory, and returns the zone's object so that the pad can be
// hung on it.
SceneObject& AddWorkZone(ProductHouse& factory, std::string_view kind, Vec2 place,
                         ZoneHandler onEnter, ZoneHandler onExit) {
  TriggerRelay& zone = AddZone(factory.Object(), fmt::format("{}_zone", kind), kind, place);
  zone.onEnter.AddListener(factory, std::bind_front(onEnter, &factory));
  zone.onExit.AddListener(factory, std::bind_front(onExit, &factory));
  return zone.Object();
}

// The count starts 58 from the left, just past the icon of 56, and has the remaining 66 of the
// tile.
void BuildStockTile(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kTileSize));
  auto& tile = object.Add<ItemStorage>();
  tile.icon = AddIcon(object, "icon", Placement::Docked(anchor::kLeft, {0, 0}, {56, 56}));
  tile.txt = AddLabel(object, "count", Placement::Stretched({58, 0, 0, 0}),
                      theme::Aligned(theme::kBody, anchor::kLeft));
}

void AddStockBoard(StorageHouse& house) {
  house.infoObj = house.Object().AddChild("counter", kOnRoof);
  SceneObject& card = AddGrowingCard(*house.infoObj, kStockWidth);
  KeepOverBuilding(card, kOnRoof.y);
  SceneObject& heading = AddRect(card, "heading", Placement::Centred({kStockWidth, 68}));
  AddIcon(heading, "icon", Placement::Centred({68, 68}, {-104, 0}), "Buildings/pile_crates");
  house.capacitytxt = AddCount(heading, "capacity", Placement::Centred({200, 60}, {40, 0}));

  // The note for an empty store and the grid both start as one line, a tile high. The grid then
  // fits its content: seven tiles, at three to a row, take three lines.
  const Placement line = Placement::Centred({kStockWidth, kTileSize.y});
  house.capacityObj = AddLabel(card, "empty", line, theme::kNote, "UI_storage_empty").Object();
  house.content = AddRect(card, "stock", line);
  auto& grid = house.content->Add<GridLayout>(kTileSize);
  grid.columns = kTileColumns;
  grid.fitsContent = true;
  house.itemStorageTemplate = BuildStockTile;
}

}  // namespace

// AddHouse comes first, as in the other two builders: it looks up the building's data, and throws
// if there is none under the placed name.
void FillFactory(ProductHouse& factory, const MapObject& placed) {
  AddHouse(factory, placed);
  factory.costPerExchange = {BuildingInfoOf(placed.name).exchangeCost};
  factory.exchangeCanvas = AddExchangeCanvas(factory.Object(), factory.Kind());
  factory.givePoint = AddWorkZone(factory, "give", kGivePlace, &ProductHouse::OnPlayerEnterGive,
                                  &ProductHouse::OnPlayerExitGive);
  factory.takePoint = AddWorkZone(factory, "take", kTakePlace, &ProductHouse::OnPlayerEnterTake,
                                  &ProductHouse::OnPlayerExitTake);
  // The pads take no offset because their parents, the zones, already lie at the right places.
  // Giving `kGivePlace` again would draw the pad at y -2.7 while its zone stays at -1.35.
  AddItemPad(*factory.givePoint, "give", factory.Kind().input);
  AddItemPad(*factory.takePoint, "take", factory.Kind().output);
}

// The pad hangs on `buildObj`, which AddHouse creates switched off, so it stays hidden until the
// mine's built looks are shown. It gets no work zone here: it lies on the doorstep, where AddHouse
// has already laid the build zone.
void FillMine(GenerateHouse& mine, const MapObject& placed) {
  AddHouse(mine, placed);
  AddItemPad(*mine.buildObj, "take", mine.Item(), kDoorstep);
  mine.generateValue = AddGenerateValue(mine.Object(), mine.Item());
}

// Laid out like a mine, but the pad bears no item, since the stock board has tiles for the goods
// instead of one fixed icon.
void BuildStorageHouse(SceneObject& object, const MapObject& placed) {
  auto& house = object.Add<StorageHouse>();
  AddHouse(house, placed);
  AddPad(*house.buildObj, "take", kDoorstep);
  AddStockBoard(house);
}

}  // namespace game
