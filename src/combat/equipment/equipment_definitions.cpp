/*
 * Reads the equipment data and works out from it what a piece is worth at a level and what its
 * next step costs. Stats go through the formulas of PlayerData, while both prices are looked up in
 * tables of the DataFactory by one shared rule.
 */
#include "combat/equipment/equipment_definitions.h"

#include <limits>

#include "core/config/data_factory.h"

namespace game {
namespace {

// Goes through a vector because a fixed array could not reveal a list of the wrong length.
void DescribeIncrements(Fields& field, std::string_view key, LevelIncrements& increments) {
  std::vector<float> values(increments.begin(), increments.end());
  field(key, values);
  field.Check(values.size() == increments.size(), fmt::format("{} needs five values", key));
  std::copy(values.begin(), values.end(), increments.begin());
}

}  // namespace

double UpgradeCostAt(const std::vector<float>& table, int level) {
  // No purse reaches infinity, so a plain price comparison already refuses the step.
  if (table.empty()) return std::numeric_limits<double>::infinity();
  // In a table of 3 entries, level 7 reads index 2 and level -1 reads index 0.
  return table[std::clamp(level, 0, static_cast<int>(table.size()) - 1)];
}

float EquipmentScriptableObj::GetDamage(int level) const {
  return PlayerData::GetDamage(baseDamage, increaseDamage, level);
}

float EquipmentScriptableObj::GetHp(int level) const {
  return PlayerData::GetHp(baseHp, increaseHp, level);
}

double EquipmentScriptableObj::GetPrice(int level) const {
  return UpgradeCostAt(DataFactory::Instance().GetEquipmentCoinCost(), level);
}

double EquipmentScriptableObj::GetPriceBlueprint(int level) const {
  return UpgradeCostAt(DataFactory::Instance().GetEquipmentBlueprintCost(), level);
}

void EquipmentScriptableObj::Describe(Fields& field) {
  field.Required("id", id);
  field("name", name);
  field("equipmentName", equipmentName);
  // These fallbacks come after both names were read, so a name given in the data wins over the id.
  if (name.empty()) name = id;
  if (equipmentName.empty()) equipmentName = id;
  field.Required("type", type);
  field.Required("slotType", slotType);
  field.Required("blueprintType", blueprintType);
  field("baseHp", baseHp);
  DescribeIncrements(field, "increaseHp", increaseHp);
  field("baseDamage", baseDamage);
  DescribeIncrements(field, "increaseDamage", increaseDamage);
}

void BlueprintScriptableObj::Describe(Fields& field) {
  field.Required("blueprintType", blueprintType);
  field.Required("blueprintName", blueprintName);
}

void BackpackScriptableObj::Describe(Fields& field) {
  field.Required("id", backpackData.id);
  field.Required("capapcity", capapcity);
}

void EquipmentDefinitions::Describe(Fields& field) {
  field.Required("pieces", pieces);
  field.Required("blueprints", blueprints);
  field.Required("backpacks", backpacks);
}

}  // namespace game
