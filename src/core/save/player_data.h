#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/save/equipment_data.h"
#include "core/save/player_attribute.h"
#include "core/save/player_tool.h"
#include "core/save/quest_data.h"

namespace game {

struct MountData {
  bool isPermanent = false;
  /// The length of the ride in seconds, added up over grants.
  float timeMount = 180;
  std::string skin = "default";

  void Describe(Fields& field);
};

/// What a stat gains with each level up to 10, 25, 50, 75 and 100.
using LevelIncrements = std::array<float, 5>;

/// The player's record. Its operations leave saving to their callers.
struct PlayerData {
  /// The highest account level reached.
  int levelAccount = 1;
  int level = 1;
  float currentExp = 0;
  float accountExp = 0;
  std::string name = "Player";
  float hp = 0;
  Hand hand;
  Axe axe;
  Pickaxe pickaxe;
  Scythe scythe;
  Sword sword;
  Shovel shovel;
  MountData mountData;
  std::vector<std::shared_ptr<EquipmentData>> equipmentWear;
  std::vector<std::shared_ptr<EquipmentData>> equipmentInBag;
  /// One stack a type.
  std::vector<BlueprintData> blueprintDatas;
  /// In the order of the quest list.
  std::vector<std::shared_ptr<QuestData>> questDatas;
  std::vector<BackpackData> backpackDatas;
  /// What a newer version has saved beside these, to be saved again as it was.
  OtherKeys otherKeys;

  PlayerAttribute GetPlayerAttribute() const;
  float GetUnequipDamage() const;
  float GetUnequipHp() const;
  static float GetDamage(float baseDamage, const LevelIncrements& increaseDamages, int level);
  static float GetHp(float basehp, const LevelIncrements& increaseHps, int level);

  void AddNewEquipment(std::string id, int level, Tier tier);
  void AddNewBlueprint(const BlueprintData& data);
  /// Removes all of `data.value` or nothing.
  void RemoveBlueprint(const BlueprintData& data);

  /// Both give none when there is no such record.
  QuestData* FindQuest(std::string_view id) const;
  QuestData* QuestAt(std::size_t position) const;
  bool IsQuestUnlocked(std::string_view id) const;
  bool IsQuestComplete(std::string_view id) const;

  void Describe(Fields& field);
};

}  // namespace game
