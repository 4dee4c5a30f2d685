/*
 * Draws the cells of the inventory and opens the info window for a clicked piece. Worn and carried
 * cells share one drawing routine, and the helpers that turn a slot, tier or level into a sprite
 * name, index or label also serve other windows.
 */
#include "combat/equipment/inventory_cells.h"

#include "combat/equipment/info_equipment_panel.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void PieceCell::Show(std::shared_ptr<EquipmentData> piece) {
  equipmentData = std::move(piece);
  // There are three cases: an empty cell, a piece with a definition, and a piece without one,
  // which keeps its background and level but shows no icon.
  const bool isFilled = equipmentData != nullptr;
  const EquipmentScriptableObj* definition =
      isFilled ? equipmentData->GetScriptableObjEquipment() : nullptr;

  imgBG->SetEnabled(isFilled);
  txtLv->SetEnabled(isFilled);
  imgDisableSlot->Object().SetActive(!isFilled);
  icon->SetEnabled(definition != nullptr);
  if (imgType) imgType->SetEnabled(definition != nullptr);
  // Past this point the piece is dereferenced.
  if (!isFilled) return;

  imgBG->sprite = SpriteController::Instance().listSpriteBGTier[TierIndex(equipmentData->tier)];
  ShowLevel(*txtLv, *equipmentData);
  if (!definition) return;
  icon->SetSprite(IconName(definition->equipmentName));
  if (imgType) imgType->SetSprite(SlotOutline(definition->slotType));
}

void PieceCell::OpenInfo(bool isWorn) {
  if (!equipmentData || !equipmentData->GetScriptableObjEquipment()) return;
  auto& panel = OpenWindow(&PanelManager::infoEquipmentPanel).Get<InfoEquipmentPanel>();
  panel.isEquip = isWorn;
  panel.SetupPanel(equipmentData);
}

void BlueprintSlot::Show(const BlueprintData& stack) {
  blueprintData = stack;
  LoadIcon(*iconItem, NameOf(stack.blueprintType));
  valuetxt->SetText(std::to_string(stack.value));
}

const char* SlotOutline(EquipSlotType type) {
  // Backpacks are bought and not equipped, which leaves their slot to the rings.
  constexpr std::array kOutlines{"Ui/ghost_weapon", "Ui/ghost_helmet", "Ui/ghost_armor",
                                 "Ui/ghost_ring", "Ui/ghost_shoes"};
  // The names follow the order of EquipSlotType, so the two must change together.
  return kOutlines[static_cast<std::size_t>(type)];
}

std::size_t TierIndex(Tier tier) {
  // A tier without a name would index past the sprite lists.
  return NameOf(tier).empty() ? 0 : static_cast<std::size_t>(tier);
}

void ShowLevel(Label& label, const EquipmentData& piece) {
  // Saved levels start at 0, so 0 reads as 1. Widening before the addition keeps the largest int
  // from overflowing.
  label.SetParameter("level", std::to_string(std::int64_t{piece.level} + 1));
  label.SetTerm("equipment_level");
}

}  // namespace game
