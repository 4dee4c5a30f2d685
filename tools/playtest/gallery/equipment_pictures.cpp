/*
 * Pictures the inventory empty, then filled and with five pieces put on, and last its blueprints.
 * The empty window has to come first, because the gifts go into the running game's save and stay
 * there.
 */
#include "combat/equipment/equipment_definitions.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/assets/assets.h"
#include "playtest/gallery/gallery.h"

namespace playtest {
namespace {

void GiveEverything() {
  const auto& definitions = Content<EquipmentDefinitions>();
  int number = 0;
  for (const EquipmentScriptableObj& piece : definitions.pieces) {
    // Tiers go round in turn: if there were five, pieces 0 to 4 would get one each and piece 5 the
    // first again.
    const auto tier = static_cast<Tier>(number % NamesOf(Tier{}).size());
    SavedPlayer().AddNewEquipment(piece.id, number++, tier);
  }
  for (const BlueprintScriptableObj& blueprint : definitions.blueprints) {
    // Counts back down from the number of pieces: after 20 pieces the first blueprint gets 19 and
    // the next 18. The numbers stay above zero as long as there are more pieces than blueprints.
    SavedPlayer().AddNewBlueprint({blueprint.blueprintType, --number});
  }
}

void ShootEquipment(Gallery& gallery) {
  gallery.Begin({"quest q_b_stoneWorkshop", "coins 1240"});
  OpenWindow(&PanelManager::inventoryPanel);
  gallery.Shoot("window_inventory_empty");
  gallery.CloseWindows();

  GiveEverything();
  OpenWindow(&PanelManager::inventoryPanel);
  for (const std::string id : {"armor3", "helmet3", "shoes3", "ring1", "wp5"}) {
    gallery.finger.Tap("carried_" + id);
    // Taken before the piece is put on, while its panel still offers to equip it.
    if (id == "armor3" || id == "ring1") gallery.Shoot("window_equipment_" + id);
    gallery.finger.Tap("InfoEquipmentPanel/equip");
    gallery.finger.Tap("InfoEquipmentPanel/close");
  }
  gallery.Shoot("window_inventory");
  gallery.finger.Tap("InventoryPanel/material");
  gallery.Shoot("window_inventory_blueprints");
}

const Gallery::Set kEquipment("equipment", ShootEquipment);

}  // namespace
}  // namespace playtest
