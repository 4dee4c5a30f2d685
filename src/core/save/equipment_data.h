#pragma once

#include <array>
#include <string>

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

struct BlueprintScriptableObj;
struct EquipmentScriptableObj;

enum class Tier {
  Common,
  Rare,
  Epic,
  Legendary,
  Mythic,
};

constexpr auto NamesOf(Tier) { return std::array{"Common", "Rare", "Epic", "Legendary", "Mythic"}; }

/// A member's name is also the id of its icon.
enum class BlueprintType {
  BlueprintWeaponSword,
  BlueprintWeaponAxe,
  BlueprintWeaponBow,
  BlueprintWeaponCrossbow,
  BlueprintArmor,
  BlueprintBackpack,
  BlueprintBoots,
  BlueprintHelmet,
};

constexpr auto NamesOf(BlueprintType) {
  return std::array{"BlueprintWeaponSword",    "BlueprintWeaponAxe", "BlueprintWeaponBow",
                    "BlueprintWeaponCrossbow", "BlueprintArmor",     "BlueprintBackpack",
                    "BlueprintBoots",          "BlueprintHelmet"};
}

/// A piece of equipment that the player owns.
struct EquipmentData {
  /// Names its definition.
  std::string id;
  /// Counted from 0 and shown from 1.
  int level = 0;
  Tier tier = Tier::Common;

  /// None when no definition has its id.
  const EquipmentScriptableObj* GetScriptableObjEquipment() const;
  void Describe(Fields& field);
};

struct BlueprintData {
  BlueprintType blueprintType = BlueprintType::BlueprintWeaponSword;
  int value = 0;

  const BlueprintScriptableObj* GetScriptableObjBlueprint() const;
  void Describe(Fields& field);
};

struct BackpackData {
  std::string id;
  bool isUnlock = false;
  bool isEquip = false;

  void Describe(Fields& field);
};

}  // namespace game
