/*
 * Grows the dungeon by one attempted room per GenMap call. The call picks a gate, and that gate
 * calls GenMap again once its room has been accepted or dropped. With enough rooms, Finish assigns
 * their types, fills them and lays the paths; with no gate left, the growth starts over or, after
 * too many tries, the world scene loads.
 */
#include "combat/dungeon/map_manager.h"

#include "combat/dungeon/gate.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_grid.h"
#include "quests/chest/chest.h"

namespace game {
namespace {

constexpr std::size_t kHealRoom = 2;
constexpr std::size_t kChestRoom = 4;
constexpr int kMostGrowths = 20;

constexpr float kPathCellSize = 0.5f;
constexpr float kWalkerRadius = 0.35f;

}  // namespace

void MapManager::OnEnable() { Subscribe(*this, {KyrMessageType::OnDonePrepareLevel}); }

void MapManager::OnDisable() { Unsubscribe(*this); }

void MapManager::GenMap() {
  if (static_cast<int>(rooms.size()) >= roomNumber) return Finish();
  for (const Ref<Room>& room : rooms) {
    if (room->isDone) continue;
    if (Gate* gate = room->CheckHaveGate()) return gate->CreateRoom();
  }
  // The count starts at 1 for the growth under way, so this allows 19 restarts and 20 growths in
  // all.
  if (growths_++ < kMostGrowths) {
    StartRoutine(StartOver());
    return;
  }
  LogError("no dungeon of {} rooms in {} tries", roomNumber, kMostGrowths);
  SceneController::Instance().LoadScene(kWorldScene);
}

Routine MapManager::StartOver() {
  for (std::size_t i = 1; i < rooms.size(); ++i) rooms[i]->Object().Destroy();
  rooms.resize(1);
  Room& start = *rooms.front();
  start.isDone = false;
  for (const Ref<Gate>& gate : start.gates) gate->Unlink();
  // The old rooms stand until the frame ends.
  co_await NextFrame();
  GenMap();
}

void MapManager::Finish() {
  SetupRoom();
  SetActive(startSeal, false);
  // The grid has to exist before OnUpdateGraphDungeon goes out, because ObstacleUpdate answers
  // that message by updating the paths around its box.
  LayPaths();
  isReady_ = true;
  Send(KyrMessageType::OnUpdateGraphDungeon);
  Send(KyrMessageType::OnDonePrepareDungeon);
}

void MapManager::SetupRoom() {
  for (std::size_t i = 1; i < rooms.size(); ++i) {
    rooms[i]->roomType = RoomType::Combat;
    if (i == kHealRoom) rooms[i]->roomType = RoomType::Heal;
    if (i == kChestRoom) rooms[i]->roomType = RoomType::Chest;
  }
  // Runs after the loop to override it: with 9 rooms, index 8 becomes the boss's, and the room
  // before it turns to Heal even if it was the Chest room.
  Room& boss = *rooms.back();
  boss.roomType = RoomType::Boss;
  if (boss.previousRoomLink) boss.previousRoomLink->roomType = RoomType::Heal;
  for (std::size_t i = 1; i < rooms.size(); ++i) rooms[i]->SetupRoom();
}

void MapManager::LayPaths() {
  Rect area = rooms.front()->Bounds();
  for (const Ref<Room>& room : rooms) {
    area = area.Including(room->Bounds().min).Including(room->Bounds().max);
  }
  Object().Instantiate("Paths", [&area](SceneObject& paths) {
    paths.Add<NavGrid>(area, kPathCellSize, kWalkerRadius);
  });
}

void MapManager::SpawnChest(const SceneObject& pos) { Chest::Spawn(chestData, pos.Position()); }

}  // namespace game
