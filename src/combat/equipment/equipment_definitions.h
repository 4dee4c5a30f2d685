#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/save/equipment_data.h"
#include "core/save/player_data.h"

namespace game {

/// Decides how a weapon attacks, and which part of the hero a piece dresses.
enum class EquipmentType { MeleeWeapon, RangeWeapon, Helmet, Armor, Ring, Shoes };

constexpr auto NamesOf(EquipmentType) {
  return std::array{"MeleeWeapon", "RangeWeapon", "Helmet", "Armor", "Ring", "Shoes"};
}

/// One piece of each is worn at most.
enum class EquipSlotType { Weapon, Helmet, Armor, Backpack, Shoes };

constexpr auto NamesOf(EquipSlotType) {
  return std::array{"Weapon", "Helmet", "Armor", "Backpack", "Shoes"};
}

/// The cost in `table` of the step from `level` to the next. Past its end a step costs the last
/// entry, and an empty table cannot be paid.
double UpgradeCostAt(const std::vector<float>& table, int level);

/// A kind of equipment.
struct EquipmentScriptableObj {
  std::string id;
  /// Names its skin and, through `NameTerm`, the piece itself.
  std::string name;
  /// The id of its icon.
  std::string equipmentName;
  EquipmentType type = EquipmentType::MeleeWeapon;
  EquipSlotType slotType = EquipSlotType::Weapon;
  /// The blueprints that pay for its upgrades.
  BlueprintType blueprintType = BlueprintType::BlueprintWeaponSword;
  float baseHp = 0;
  LevelIncrements increaseHp{};
  float baseDamage = 0;
  LevelIncrements increaseDamage{};

  float GetDamage(int level) const;
  float GetHp(int level) const;
  float GetPower(int level) const { return GetDamage(level) + GetHp(level); }
  // The cost of the step from `level` to the next, by the packaged tables.
  double GetPrice(int level) const;
  double GetPriceBlueprint(int level) const;

  std::string NameTerm() const { return "equipment_" + name; }
  // The lines of the tiers, as terms. They change no stat.
  static const char* CommonInfo() { return "tier_info_common"; }
  static const char* RareInfo() { return "tier_info_rare"; }
  static const char* EpicInfo() { return "tier_info_epic"; }
  static const char* LegendInfo() { return "tier_info_legend"; }
  static const char* MythicInfo() { return "tier_info_mythic"; }

  void Describe(Fields& field);
};

struct BlueprintScriptableObj {
  BlueprintType blueprintType = BlueprintType::BlueprintWeaponSword;
  /// A term.
  std::string blueprintName;

  void Describe(Fields& field);
};

struct BackpackScriptableObj {
  /// Its id names the backpack, its skin and its icon.
  BackpackData backpackData;
  /// Added to the bag's.
  int capapcity = 0;

  void Describe(Fields& field);
};

struct EquipmentDefinitions {
  static constexpr const char* kAddress = "data/equipment.json";

  std::vector<EquipmentScriptableObj> pieces;
  std::vector<BlueprintScriptableObj> blueprints;
  /// Saved backpacks are matched to these by position, so new ones go last.
  std::vector<BackpackScriptableObj> backpacks;

  void Describe(Fields& field);
};

}  // namespace game
