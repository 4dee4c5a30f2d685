#pragma once

#include <memory>

#include "combat/equipment/equipment_definitions.h"

namespace game {

/// A cell that shows a piece of equipment, or nothing.
class PieceCell : public Component {
 public:
  /// None for an empty cell.
  std::shared_ptr<EquipmentData> equipmentData;
  Ref<Image> icon;
  /// In the colour of the piece's tier.
  Ref<Image> imgBG;
  /// Shown instead of a piece.
  Ref<Image> imgDisableSlot;
  /// Marks the slot that the piece is for; may be left out.
  Ref<Image> imgType;
  Ref<Label> txtLv;

  void Show(std::shared_ptr<EquipmentData> piece);

 protected:
  void OpenInfo(bool isWorn);
};

/// Where a piece is worn.
class EquipSlot : public PieceCell {
 public:
  EquipSlotType type = EquipSlotType::Weapon;

  void OnClick() { OpenInfo(true); }
};

/// A cell of the grid of carried pieces.
class UnequipSlot : public PieceCell {
 public:
  void OnClickSlot() { OpenInfo(false); }
};

class BlueprintSlot : public Component {
 public:
  BlueprintData blueprintData;
  Ref<Image> iconItem;
  Ref<Label> valuetxt;

  void Show(const BlueprintData& stack);
};

/// The name of the faint outline that stands for a slot.
const char* SlotOutline(EquipSlotType type);

/// The place of a tier in lists that go by tier. A damaged one counts as the lowest.
std::size_t TierIndex(Tier tier);

/// "Lv.1" for a new piece.
void ShowLevel(Label& label, const EquipmentData& piece);

}  // namespace game
