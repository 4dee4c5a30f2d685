/*
 * Builds the inventory window from top to bottom: a stage with the hero between the worn slots, a
 * row with attack and health, a scrolling grid, and two buttons. BuildInventoryWindow adds the
 * InventoryPanel first and passes it down, and the helpers store in it the widgets that it works
 * with later. The cells of the grid are not made here: the panel receives two builder functions,
 * one for pieces and one for blueprints. Worn slots and piece cells share their base parts through
 * FillCell, so a change there shows in both.
 */
#include "combat/equipment/hero_preview.h"
#include "combat/equipment/inventory_cells.h"
#include "combat/equipment/inventory_panel.h"
#include "engine/animation/skeleton.h"
#include "scenes/equipment/equipment_windows.h"
#include "scenes/equipment/figure.h"

namespace game {
namespace {

constexpr int kColumns = 5;
constexpr float kCellGap = 15;
// Used both for the cells of the grid and for the worn slots. A row of five takes 5 * 148 + 4 * 15
// = 800 units.
constexpr Vec2 kCellSize{148, 148};
constexpr float kStageHeight = 504;
constexpr float kStatsHeight = 96;
constexpr float kGridHeight = 540;
constexpr float kButtonHeight = 124;
// The stage and the stats are placed from the top, the grid and the buttons from the bottom. This
// sum is what makes them meet with one gap between neighbours, so a change to one height has to be
// balanced by another or by kInventoryHeight.
static_assert(kStageHeight + kStatsHeight + kGridHeight + kButtonHeight + 3 * theme::kGap ==
              kInventoryHeight);
/// Interface units to one of the world.
constexpr float kHeroScale = 165;

Label& AddCellLabel(SceneObject& cell) {
  return AddLabel(cell, "label", Placement::AlongBottom(46, {12, 0, 14, 8}),
                  theme::Aligned(theme::Sized(theme::kInked, 34), anchor::kRight));
}

// Sets the fields that PieceCell has for both kinds of cell. It must run before code that reaches
// through them, as AddWornSlot does with imgDisableSlot. The icon starts without a sprite, since
// no piece is known yet.
void FillCell(PieceCell& cell) {
  SceneObject& object = cell.Object();
  cell.imgDisableSlot = AddImage(object, "blank", Placement::Stretched(), "Ui/slot_paper");
  cell.imgBG = AddImage(object, "tier", Placement::Stretched(), "Ui/tier_back_0");
  cell.icon = AddRect(object, "icon", Placement::Stretched({20, 14, 20, 26}))
                  .Add<Image>("", ImageMode::KeepAspect);
  cell.txtLv = AddCellLabel(object);
}

void BuildPieceCell(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kCellSize));
  auto& cell = object.Add<UnequipSlot>();
  FillCell(cell);
  // The weapon outline is just a starting picture: the builder knows nothing of the piece, and
  // imgType keeps the image so that it can be changed.
  cell.imgType = AddIcon(object, "type", Placement::Docked(anchor::kTopLeft, {12, -12}, {36, 36}),
                         SlotOutline(EquipSlotType::Weapon));
  // The cell is captured by reference, which holds because the button and the cell sit on the same
  // object.
  MakeButton(object).onClick.AddListener(cell, [&cell] { cell.OnClickSlot(); });
}

void BuildBlueprintCell(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kCellSize));
  auto& cell = object.Add<BlueprintSlot>();
  cell.iconItem = AddIconSlot(object, "well", Placement::Stretched());
  cell.valuetxt = AddCellLabel(object);
  MakeButton(object);
}

void AddWornSlot(InventoryPanel& panel, SceneObject& stage, EquipSlotType type, Vec2 corner,
                 float row) {
  // A row counts half of the free height, (504 - 148) / 2 = 178 units. Row 0 touches the top of
  // the stage and row 2, at -356, its bottom; a value above 2 would leave the stage.
  const Vec2 offset{0, -row * (kStageHeight - kCellSize.y) / 2};
  SceneObject& object = AddRect(stage, fmt::format("worn_{}", NameOf(type)),
                                Placement::Docked(corner, offset, kCellSize));
  auto& slot = object.Add<EquipSlot>();
  slot.type = type;
  FillCell(slot);
  // The outline is a child of the blank paper, so it shows and hides together with it.
  AddIcon(slot.imgDisableSlot->Object(), "outline", Placement::Stretched(Margins::All(28)),
          SlotOutline(type));
  MakeButton(object).onClick.AddListener(slot, [&slot] { slot.OnClick(); });
  panel.equipSlots.emplace_back(slot);
}

void AddHero(InventoryPanel& panel, SceneObject& stage) {
  // Keeps a column free on both sides of the well, one worn slot and a gap wide.
  const float side = kCellSize.x + theme::kGap;
  SceneObject& well =
      AddImage(stage, "well", Placement::Stretched({side, 0, side, 0}), "Ui/slot").Object();
  AddImage(well, "rays", Placement::Centred({430, 430}, {0, 20}), "Ui/rays");
  SceneObject& hero = AddRect(well, "hero", Placement::At(anchor::kBottom, {0, 120}, {}));
  hero.SetScale(kHeroScale);
  AddAnimatedSkeleton(hero, "hero");
  hero.Add<HeroPreview>();

  panel.sliderLv =
      AddBar(well, "level", Placement::AlongBottom(48, {84, 0, 32, 34}), "Ui/bar_blue");
  // The badge hangs on the level bar, so the bar has to exist first, and moving the bar moves the
  // badge along.
  SceneObject& badge = AddImage(panel.sliderLv->Object(), "badge",
                                Placement::At(anchor::kLeft, {-16, 0}, {88, 88}), "Ui/level_badge")
                           .Object();
  panel.playerlvtxt = AddLabel(badge, "label", Placement::Stretched(Margins::All(8)),
                               theme::Sized(theme::kInked, 40));
}

void AddStage(InventoryPanel& panel, SceneObject& content) {
  SceneObject& stage = AddRect(content, "stage", Placement::AlongTop(kStageHeight));
  AddHero(panel, stage);
  // Two slots on the left face three on the right. Rows 0.5 and 1.5 put them at -89 and -267,
  // halfway between the right-hand ones at 0, -178 and -356.
  AddWornSlot(panel, stage, EquipSlotType::Weapon, anchor::kTopLeft, 0.5f);
  AddWornSlot(panel, stage, EquipSlotType::Backpack, anchor::kTopLeft, 1.5f);
  AddWornSlot(panel, stage, EquipSlotType::Helmet, anchor::kTopRight, 0);
  AddWornSlot(panel, stage, EquipSlotType::Armor, anchor::kTopRight, 1);
  AddWornSlot(panel, stage, EquipSlotType::Shoes, anchor::kTopRight, 2);
}

void AddGrid(InventoryPanel& panel, SceneObject& content) {
  // Lifts the grid over the two buttons, which stand at the bottom of the same content.
  const float bottom = kButtonHeight + theme::kGap;
  const Placement area = Placement::AlongBottom(kGridHeight, {0, 0, 0, bottom});
  panel.grid = AddScrollGrid(content, "grid", area, kCellSize).Content().Get<GridLayout>();
  panel.grid->columns = kColumns;
  panel.grid->spacing = Vec2(kCellGap);
  // These are the functions themselves, not calls: a cell is built when one of them is run on a
  // new object.
  panel.pieceCell = BuildPieceCell;
  panel.blueprintCell = BuildBlueprintCell;
}

Label& AddSwitch(InventoryPanel& panel, SceneObject& content, std::string name, Vec2 corner,
                 void (InventoryPanel::*press)()) {
  const Placement placement = Placement::Docked(corner, {0, 0}, {kHalfWidth, kButtonHeight});
  Button& button = AddButton(content, std::move(name), placement, ButtonColor::Blue);
  // The member pointer is copied into the listener because `press` is gone once this function
  // returns; the panel is held by reference.
  button.onClick.AddListener(panel, [&panel, press] { (panel.*press)(); });
  // Returns the button's text so that the panel can change it. This relies on AddButton naming
  // that child "label".
  return button.Object().Child("label").Get<Label>();
}

}  // namespace

void BuildInventoryWindow(SceneObject& object) {
  auto& panel = object.Add<InventoryPanel>();
  SceneObject& content = AddWindowFrame(panel, "inventory_title", kInventoryHeight).content;
  AddStage(panel, content);

  // Offsets from the top edge are negative, so this is one gap below the stage.
  const float statsTop = -kStageHeight - theme::kGap;
  const Vec2 statSize{kHalfWidth, kStatsHeight};
  panel.playeratktxt =
      AddFigure(content, "attack", Placement::Docked(anchor::kTopLeft, {0, statsTop}, statSize),
                "Ui/icon_attack");
  panel.playerhptxt =
      AddFigure(content, "health", Placement::Docked(anchor::kTopRight, {0, statsTop}, statSize),
                "Ui/icon_heart");

  AddGrid(panel, content);
  panel.sorttxt = AddSwitch(panel, content, "sort", anchor::kBottomLeft, &InventoryPanel::BtnSort);
  panel.materialtxt =
      AddSwitch(panel, content, "material", anchor::kBottomRight, &InventoryPanel::BtnMaterial);
}

}  // namespace game
