/*
 * Joins the saved records to the level's objects when OnPrepareLevel arrives, then brings back an
 * unclaimed chest and saves. Enemies are prepared by a separate call.
 */
#include "world/world_controller.h"

#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/chest/chest.h"

namespace game {

WorldController& World() { return *GameManager::Instance().worldController; }

void WorldController::OnEnable() { Subscribe(*this, {KyrMessageType::OnPrepareLevel}); }

void WorldController::OnDisable() { Unsubscribe(*this); }

// The type needs no check, as OnPrepareLevel is the one message subscribed to.
void WorldController::Handle(const Message& /*message*/) { PrepareLevel(); }

void WorldController::PrepareLevel() {
  PlayerStorage& saved = Saved().playerStorage;
  minerals.Prepare(saved.minerals, isBuildingMap);
  buildings.Prepare(saved.buildings, isBuildingMap);
  ships.Prepare(saved.ships, isBuildingMap);
  groupClouds.Prepare(saved.clouds, isBuildingMap);
  groupGrounds.Prepare(saved.clouds, isBuildingMap);
  aiWorkers.Prepare(saved.aIWorkers, isBuildingMap);
  // Comes after the minerals are prepared, because the selections take over their records.
  // Selections already in the save are left as they are.
  if (saved.mineralSelections.empty()) PrepareMineralSelection();
  RestoreChest();
  Data().SaveData();
}

void WorldController::PrepareEnemy() {
  enemies.Prepare(Saved().playerStorage.enemies, isBuildingMap);
}

void WorldController::PrepareMineralSelection() {
  std::vector<MineralSelection>& selections = Saved().playerStorage.mineralSelections;
  for (const Mineral* mineral : minerals.All()) {
    auto selection = std::ranges::find(selections, mineral->itemType, &MineralSelection::itemType);
    if (selection == selections.end()) {
      // Inserting may move the vector's elements, so the iterator is replaced by the one that
      // `insert` returns. Resources of types Rock, Wood, Rock end as two selections, the first
      // with two records.
      selection = selections.insert(selection, {mineral->itemType, {}, {}});
    }
    selection->minerals.push_back(mineral->mineralData);
  }
}

void WorldController::RestoreChest() {
  const std::shared_ptr<ChestData>& unclaimed = Saved().lastChest;
  // A chest that was collected or holds no coins is not put back.
  if (unclaimed->collected || unclaimed->coinValue <= 0) return;
  Chest::Spawn(unclaimed, GameManager::Instance().player->chestPos->Position());
}

}  // namespace game
