/*
 * Links saved equipment and blueprints to their definitions, and names the fields under which they
 * are saved. The save holds only an id or a type, and the definition is looked up in the lists of
 * GameManager on each call.
 */
#include "core/save/equipment_data.h"

#include "combat/equipment/equipment_definitions.h"
#include "core/flow/game_manager.h"

namespace game {

const EquipmentScriptableObj* EquipmentData::GetScriptableObjEquipment() const {
  for (const EquipmentScriptableObj& definition : GameManager::Instance().equipmentScriptableObjs) {
    // The first match wins. The result points into GameManager's list, so it must not outlive that
    // list's entry.
    if (definition.id == id) return &definition;
  }
  return nullptr;
}

const BlueprintScriptableObj* BlueprintData::GetScriptableObjBlueprint() const {
  for (const BlueprintScriptableObj& definition : GameManager::Instance().blueprintScriptableObjs) {
    if (definition.blueprintType == blueprintType) return &definition;
  }
  // Callers have to expect null for a type that has no definition.
  return nullptr;
}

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
