/*
 * Grows a room behind a gate and works the doors of the passage between them. CreateRoom builds
 * the room and lets CheckRoomDone wait for an overlap to show; a room that passed is linked,
 * another is destroyed, and either way MapManager::GenMap takes the next step. Later OnTriggerRoom
 * wakes the traps and shuts the doors if enemies are alive.
 */
#include "combat/dungeon/gate.h"

#include "combat/dungeon/map_manager.h"
#include "combat/dungeon/obstacle_update.h"
#include "combat/dungeon/traps.h"
#include "combat/enemies/group_enemy.h"
#include "core/utils/mono_utility.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "player/player_controller.h"

namespace game {
namespace {

/// Time for a new room to notice that it overlaps another.
constexpr double kValidateSeconds = 0.05;
constexpr int kFewestLinks = 2;
constexpr int kMostLinks = 3;

}  // namespace

void Doorway::SetPassable(bool isPassable) const {
  wall->SetActive(!isPassable);
  obstacle->Object().SetActive(!isPassable);
  door->Object().SetActive(isPassable);
}

void Doorway::BreakThrough() const {
  wall->SetActive(false);
  obstacle->Object().SetActive(false);
}

void Doorway::Open() const {
  // Behind a standing wall the obstacle stays, since there is no way through.
  if (!wall->IsActive()) obstacle->Object().SetActive(false);
  if (door->Object().IsActive()) door->animator->SetTrigger("Open");
}

void Doorway::Close() const {
  obstacle->Object().SetActive(true);
  if (door->Object().IsActive()) door->animator->SetTrigger("Close");
}

void Gate::CreateRoom() {
  // Set before the outcome is known, so a gate whose room is rejected is not tried again and still
  // counts towards linkAvailable.
  isLinked = true;
  MapManager& map = MapManager::Instance();
  // The starting room counts as well: with a roomNumber of 9, the boss template is used once 8
  // rooms stand.
  const bool isLast = static_cast<int>(map.rooms.size()) == map.roomNumber - 1;
  const Template& build =
      MonoUtility::PickRandomMemberOf(isLast ? map.bossRoomTemplates : map.roomTemplates);
  const std::string name = fmt::format("room_{}", map.rooms.size());
  auto& room = PlaceAt(*roomPos, *map.roomContainer, name, build).Get<Room>();
  room.linkAvailable = Random::Range(kFewestLinks, kMostLinks + 1);
  StartRoutine(CheckRoomDone(room));
}

Routine Gate::CheckRoomDone(Ref<Room> room) {
  co_await Seconds(kValidateSeconds);
  if (room->passValidate) {
    Link(*room);
  } else {
    // The object lasts until the frame ends, so it is switched off now, before GenMap tries the
    // next room.
    room->Object().SetActive(false);
    room->Object().Destroy();
  }
  MapManager::Instance().GenMap();
}

void Gate::Link(Room& room) {
  MapManager::Instance().rooms.emplace_back(room);
  roomLinked = room;
  regisPrevious(room);
  SetupGate();
  room.SetGate(gateDirection);
  room.linkedGates.emplace_back(this);
  room.interior->SetActive(true);
}

void Gate::SetupGate() {
  nearSide.SetPassable(true);
  farSide.SetPassable(true);
  corridor->Object().SetActive(true);
}

void Gate::Unlink() {
  isLinked = false;
  roomLinked = nullptr;
  nearSide.SetPassable(false);
  corridor->Object().SetActive(false);
}

void Gate::OnTriggerRoom(Collider& /*other*/) {
  if (!roomLinked) return;
  for (const Ref<Trap>& trap : roomLinked->traps) trap->Active();
  // Only a death opens a room again.
  if (!roomLinked->HasLivingEnemy()) return;
  for (const Ref<GroupEnemy>& group : roomLinked->groupEnemies) group->ShowEnemy();
  // The entrance door is this gate's far side, which the room's own CloseGate does not reach.
  farSide.Close();
  roomLinked->CloseGate();
}

void TriggerGate::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(PlayerController::kTag)) return;
  onTrigger(other);
  Object().SetActive(false);
}

}  // namespace game
