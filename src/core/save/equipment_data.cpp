#include "core/save/equipment_data.h"

namespace game {

void EquipmentData::Describe(Fields& field) {
  field("id", id);
  field("level", level);
  field("tier", tier);
}

void BlueprintData::Describe(Fields& field) {
  field("blueprintType", blueprintType);
  field("value", value);
}

void BackpackData::Describe(Fields& field) {
  field("id", id);
  field("isUnlock", isUnlock);
  field("isEquip", isEquip);
}

}  // namespace game
