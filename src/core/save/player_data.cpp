/*
 * Derives the player's stats from experience and worn equipment, and keeps the lists of equipment,
 * blueprints and quests. Base stats are worked out anew on each call, from the level that
 * `currentExp` gives, and the worn pieces are added on top. Blueprints are merged into stacks by
 * type, while each new piece of equipment gets a record of its own.
 */
#include "core/save/player_data.h"

#include "combat/equipment/equipment_definitions.h"
#include "core/utils/utils.h"

namespace game {
namespace {

constexpr float kBaseDamage = 20;
constexpr LevelIncrements kDamageIncrements{5, 7, 9, 10, 11};
constexpr float kBaseHp = 100;
constexpr LevelIncrements kHpIncrements{20, 45, 65, 85, 100};
constexpr float kRecovery = 0.2f;

// Adds up the gains bracket by bracket, each increment counting only for the levels inside its
// bracket. Damage at level 30 is 20 + 5 * 10 + 7 * 15 + 9 * 5 = 220. A level of 0 or less gives
// the base, and levels past 100 add nothing.
float StatAt(float base, const LevelIncrements& increments, int level) {
  constexpr std::array kBracketEnds{10, 25, 50, 75, 100};
  float stat = base;
  int bracketStart = 0;
  for (std::size_t i = 0; i < kBracketEnds.size() && level > bracketStart; ++i) {
    stat += increments[i] * static_cast<float>(std::min(level, kBracketEnds[i]) - bracketStart);
    bracketStart = kBracketEnds[i];
  }
  return stat;
}

// The result points into the vector, so it must not be used after the list has grown.
BlueprintData* FindBlueprints(std::vector<BlueprintData>& stacks, BlueprintType type) {
  for (BlueprintData& stack : stacks) {
    if (stack.blueprintType == type) return &stack;
  }
  return nullptr;
}

}  // namespace

PlayerAttribute PlayerData::GetPlayerAttribute() const {
  // The stats not named here stay 0, critical and dodge rates among them; worn pieces raise only
  // hit points and damage.
  PlayerAttribute stats{.damage = GetUnequipDamage(), .hp = GetUnequipHp(), .recorver = kRecovery};
  for (const auto& piece : equipmentWear) {
    const EquipmentScriptableObj* definition = piece->GetScriptableObjEquipment();
    // A piece without a definition adds nothing, and the rest still count.
    if (!definition) continue;
    stats.hp += definition->GetHp(piece->level);
    stats.damage += definition->GetDamage(piece->level);
  }
  return stats;
}

float PlayerData::GetUnequipDamage() const {
  // The saved `level` plays no part here: a change to it alone leaves the stat as it was.
  return GetDamage(kBaseDamage, kDamageIncrements, Utils::ComputeLevelByExp(currentExp).level);
}

float PlayerData::GetUnequipHp() const {
  return GetHp(kBaseHp, kHpIncrements, Utils::ComputeLevelByExp(currentExp).level);
}

float PlayerData::GetDamage(float baseDamage, const LevelIncrements& increaseDamages, int level) {
  return StatAt(baseDamage, increaseDamages, level);
}

float PlayerData::GetHp(float basehp, const LevelIncrements& increaseHps, int level) {
  return StatAt(basehp, increaseHps, level);
}

void PlayerData::AddNewEquipment(std::string id, int pieceLevel, Tier tier) {
  equipmentInBag.push_back(std::make_shared<EquipmentData>(std::move(id), pieceLevel, tier));
}

void PlayerData::AddNewBlueprint(const BlueprintData& data) {
  if (BlueprintData* stack = FindBlueprints(blueprintDatas, data.blueprintType)) {
    stack->value = AddSaturated(stack->value, data.value);
  } else {
    blueprintDatas.push_back(data);
  }
}

void PlayerData::RemoveBlueprint(const BlueprintData& data) {
  BlueprintData* stack = FindBlueprints(blueprintDatas, data.blueprintType);
  // Of a stack of 5, asking for 6 takes nothing and asking for 5 leaves an empty stack in the
  // list, which a later add fills again. Without the check for a positive value, a negative one
  // would raise the count.
  if (stack && data.value > 0 && stack->value >= data.value) stack->value -= data.value;
}

QuestData* PlayerData::FindQuest(std::string_view id) const {
  for (const auto& quest : questDatas) {
    // The list keeps ownership. The pointer outlasts growth of the list, since the record lies
    // outside it, but not the release of its last owner.
    if (quest->id == id) return quest.get();
  }
  return nullptr;
}

QuestData* PlayerData::QuestAt(std::size_t position) const {
  return position < questDatas.size() ? questDatas[position].get() : nullptr;
}

bool PlayerData::IsQuestUnlocked(std::string_view id) const {
  const QuestData* quest = FindQuest(id);
  // An unknown id counts as locked, just as it counts as not complete below.
  return quest && quest->isunlock;
}

bool PlayerData::IsQuestComplete(std::string_view id) const {
  const QuestData* quest = FindQuest(id);
  return quest && quest->isComplete;
}

void MountData::Describe(Fields& field) {
  field("isPermanent", isPermanent);
  field("timeMount", timeMount);
  field("skin", skin);
}

void PlayerData::Describe(Fields& field) {
  field("levelAccount", levelAccount);
  field("level", level);
  field("currentExp", currentExp);
  field("accountExp", accountExp);
  field("name", name);
  field("hp", hp);
  field("hand", hand);
  field("axe", axe);
  field("pickaxe", pickaxe);
  field("scythe", scythe);
  field("sword", sword);
  field("shovel", shovel);
  field("mountData", mountData);
  field("equipmentWear", equipmentWear);
  field("equipmentInBag", equipmentInBag);
  field("blueprintDatas", blueprintDatas);
  field("questDatas", questDatas);
  field("backpackDatas", backpackDatas);
  field.Keep(otherKeys);
}

}  // namespace game
