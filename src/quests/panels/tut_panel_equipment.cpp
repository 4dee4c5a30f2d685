/*
 * Guides the player through opening the inventory, opening the first piece and equipping it.
 * FindSpot names the control for the current index and Press does its work, keeping each window it
 * opens so that the next FindSpot can look inside.
 */
#include "combat/equipment/info_equipment_panel.h"
#include "combat/equipment/inventory_cells.h"
#include "combat/equipment/inventory_panel.h"
#include "core/ui/panel_manager.h"
#include "engine/ui/button.h"
#include "home/hud/home_panel.h"
#include "quests/panels/tut_panel.h"

namespace game {

namespace {

enum Step { kOpenInventory, kOpenPiece, kEquip };

constexpr Vec2 kEquipSize{800, 150};

}  // namespace

TutPanel::Spot TutPanelEquipment::FindSpot() const {
  switch (index) {
    case kOpenInventory: return {&Hud().buttonInventory->Object()};
    case kOpenPiece: {
      const UnequipSlot* slot = inventoryPanel ? inventoryPanel->FirstPiece() : nullptr;
      return {slot ? &slot->Object() : nullptr};
    }
    case kEquip: return {panelUnequip ? &panelUnequip->equipBtn->Object() : nullptr, kEquipSize};
    // After kEquip the index is 3, which gives no control, so ShowStep destroys the panel.
    default: return {};
  }
}

void TutPanelEquipment::Press() {
  switch (index++) {
    case kOpenInventory:
      inventoryPanel = OpenWindow(&PanelManager::inventoryPanel).Get<InventoryPanel>();
      break;
    case kOpenPiece:
      panelUnequip = OpenWindow(&PanelManager::infoEquipmentPanel).Get<InfoEquipmentPanel>();
      // FirstPiece is not tested here: OnclickTut calls Press only after FindSpot has found a
      // piece.
      panelUnequip->SetupPanel(inventoryPanel->FirstPiece()->equipmentData);
      break;
    default: panelUnequip->Equip();
  }
}

}  // namespace game
