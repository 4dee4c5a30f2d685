/*
 * Fills the inventory window from the saved player: worn pieces in their slots, and below them a
 * grid of either carried pieces or blueprints. While shown, it listens for inventory changes and
 * answers one with a full refill. Sorting reorders the saved bag itself, so it has to run before
 * the grid is filled. The grid is emptied, filled with cells and padded with blank ones, in that
 * order.
 */
#include "combat/equipment/inventory_panel.h"

#include "combat/equipment/inventory_cells.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils/utils.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"

namespace game {
namespace {

constexpr std::size_t kFewestCells = 15;

/// What a piece's power, level and type weigh in one order of the grid.
struct SortOrder {
  const char* term;
  float power;
  float level;
  float type;

  // A level 4 helmet (type 2) with a power of 10 weighs 5000 + 280 + 4000 = 9280 by type, but 5000
  // + 8000 + 140 = 13140 by level. The weights only favour one part; a high power can still
  // outweigh a type.
  float KeyOf(const EquipmentData& piece) const {
    const float levelPart = static_cast<float>(piece.level) * level;
    const EquipmentScriptableObj* definition = piece.GetScriptableObjEquipment();
    // Power and type come from the definition, so without one the level alone counts.
    if (!definition) return levelPart;
    return definition->GetPower(piece.level) * power + levelPart +
           static_cast<float>(definition->type) * type;
  }
};

// The field `sort` indexes this list, so its order is also the order in which the button steps
// through.
constexpr std::array<SortOrder, 3> kSortOrders{{
    {"inventory_by_type", 500, 70, 2000},
    {"inventory_by_level", 500, 2000, 70},
    {"inventory_by_power", 2000, 500, 70},
}};

}  // namespace

void InventoryPanel::OnShow() {
  Subscribe(*this, {KyrMessageType::OnUpdateInventory});
  UIWindow::OnShow();
  SetupPanel();
}

void InventoryPanel::Hide() {
  Unsubscribe(*this);
  UIWindow::Hide();
}

void InventoryPanel::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnUpdateInventory) SetupPanel();
}

void InventoryPanel::SetupPanel() {
  SortInventory();
  SetupEquip();
  SetupUnequip();
  UpdatePlayerInfo();
}

void InventoryPanel::BtnSort() {
  sort = (sort + 1) % static_cast<int>(kSortOrders.size());
  SortInventory();
  // Sorting concerns pieces only, so a grid that shows blueprints switches back to pieces.
  SetupUnequip();
}

void InventoryPanel::BtnMaterial() { isshowBlueprint ? SetupUnequip() : SetupBlueprint(); }

UnequipSlot* InventoryPanel::FirstPiece() const {
  for (UnequipSlot* cell : grid->Object().FindAll<UnequipSlot>()) {
    // Skips blank cells and those already marked for destruction, which may belong to an earlier
    // fill.
    if (cell->equipmentData && !cell->Object().IsDoomed()) return cell;
  }
  return nullptr;
}

void InventoryPanel::SortInventory() {
  // A negative value turns into a huge one in the cast, so this single test covers both ends. The
  // bag then keeps its order.
  if (static_cast<std::size_t>(sort) >= kSortOrders.size()) return;
  const SortOrder& order = kSortOrders[sort];
  sorttxt->SetTerm(order.term);

  // The exchanges decide the saved order of equal pieces, so no other sort will do.
  auto& pieces = SavedPlayer().equipmentInBag;
  // Each pass leaves the smallest remaining key at `last`, which gives a descending order. Keys 1,
  // 3, 2 become 2, 3, 1 and then 3, 2, 1. Bags of 0 or 1 pieces skip the loop.
  for (std::size_t last = pieces.size(); last-- > 1;) {
    for (std::size_t i = last; i-- > 0;) {
      if (order.KeyOf(*pieces[last]) > order.KeyOf(*pieces[i])) std::swap(pieces[last], pieces[i]);
    }
  }
}

void InventoryPanel::SetupEquip() {
  for (const Ref<EquipSlot>& slot : equipSlots) {
    // Clears the slot first, so a piece taken off does not linger. If two worn pieces fit, the
    // later one shows.
    slot->Show(nullptr);
    for (const auto& piece : SavedPlayer().equipmentWear) {
      const EquipmentScriptableObj* definition = piece->GetScriptableObjEquipment();
      if (definition && definition->slotType == slot->type) slot->Show(piece);
    }
  }
}

void InventoryPanel::SetupUnequip() {
  BeginGrid(false);
  const auto& pieces = SavedPlayer().equipmentInBag;
  for (const auto& piece : pieces) {
    grid->Object().Instantiate("carried_" + piece->id, pieceCell).Get<UnequipSlot>().Show(piece);
  }
  FillRow(pieces.size());
}

void InventoryPanel::SetupBlueprint() {
  BeginGrid(true);
  const auto& stacks = SavedPlayer().blueprintDatas;
  for (const BlueprintData& stack : stacks) {
    const std::string name(NameOf(stack.blueprintType));
    grid->Object().Instantiate(name, blueprintCell).Get<BlueprintSlot>().Show(stack);
  }
  FillRow(stacks.size());
}

// Sets the flag that BtnMaterial reads to decide which view comes next.
void InventoryPanel::BeginGrid(bool showsBlueprints) {
  grid->Object().DestroyChildren();
  isshowBlueprint = showsBlueprints;
  materialtxt->SetTerm(showsBlueprints ? "inventory_material" : "inventory_equipment");
}

void InventoryPanel::FillRow(std::size_t filled) {
  // A full last row is followed by an empty one.
  const auto columns = static_cast<std::size_t>(grid->columns);
  // With 5 columns, 3 pieces are raised to 15 and give 20 cells; 17 pieces also give 20, and 20
  // give 25. The column count must not be 0.
  const std::size_t cells = (std::max(filled, kFewestCells) / columns + 1) * columns;
  for (std::size_t i = filled; i < cells; ++i) {
    grid->Object().Instantiate("empty", pieceCell).Get<UnequipSlot>().Show(nullptr);
  }
  grid->Rebuild();
}

void InventoryPanel::UpdatePlayerInfo() {
  const ExpResult progress = Utils::ComputeLevelByExp(SavedPlayer().currentExp);
  playerlvtxt->SetText(std::to_string(progress.level));
  // At the highest level the bar is simply full and the division is skipped.
  sliderLv->SetValue(progress.isMaxLevel ? 1 : Clamp01(progress.exp / progress.nextLevelExp));

  const PlayerAttribute stats = SavedPlayer().GetPlayerAttribute();
  playerhptxt->SetText(fmt::format("{}", stats.hp));
  playeratktxt->SetText(fmt::format("{}", stats.damage));
}

}  // namespace game
