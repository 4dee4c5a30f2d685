/*
 * Rolls for each kind of extra separately and writes what was won into chestData.
 */
#include "combat/dungeon/chest_dungeon.h"

#include "combat/enemies/loot.h"
#include "engine/time/random.h"

namespace game {

bool ChestDungeon::CheckRate(int rate) { return Random::Range(0, 100) < rate; }

void ChestDungeon::SetupChest() {
  if (CheckRate(rateHp)) chestData->hpValue = 1;
  if (!CheckRate(rateBlueprint)) return;
  // The upper bound is exclusive, so this gives one or two blueprints.
  for (int left = Random::Range(1, 3); left > 0; --left) {
    chestData->blueprints.push_back({RandomBlueprintType(), 1});
  }
}

}  // namespace game
