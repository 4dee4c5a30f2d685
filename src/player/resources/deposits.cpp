/*
 * A player's hit on the hole reports to its quest first, then runs the shared effects; each item
 * drops as a coin, bypassing the bag.
 */
#include "player/resources/deposits.h"

#include "core/save/data_controller.h"
#include "player/props/world_drop.h"
#include "quests/quest_controller.h"

namespace game {

void Hole::AfterHit(bool isByPlayer) {
  if (isByPlayer) Quests().CheckQuest(kind.questId);
  MineralBig::AfterHit(isByPlayer);
}

void Hole::FlyItem(int /*valueReceive*/) {
  ItemPropCurrency::SpawnDrop("Coin", Object(), false,
                              {*this, [] { Data().ChangeCoin(1, "dig_treasure"); }});
}

}  // namespace game
