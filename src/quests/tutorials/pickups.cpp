/*
 * Drops the first weapons for the player: the club when he walks onto its armed spot, the axe when
 * a group of enemies is cleared. The club counts for its quest only through the TakeClub callback
 * handed to the drop, while GiveAxe unlocks the axe before its drop appears.
 */
#include "quests/tutorials/pickups.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/group_enemy.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"
#include "quests/quest_controller.h"
#include "quests/tutorials/line_path.h"

namespace game {

namespace {

void TakeClub() {
  Quests().CheckQuest("q_p_club");
  Send(KyrMessageType::OnUpdateCharacterSkin);
}

}  // namespace

void TriggerPickupAxe::SetArmed(bool isArmed) {
  Object().Get<Collider>().SetEnabled(isArmed);
  for (const Ref<SceneObject>& object : gameObjs) SetActive(object, isArmed);
}

void TriggerPickupAxe::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(PlayerController::kFigureTag)) return;
  ItemPropPhysics::SpawnDrop("WoodenClub", Object(), true, {*this, TakeClub});
  // Disarmed at once, so that crossing the spot again cannot drop a second club.
  SetArmed(false);
}

void CheckDropAxe::DropAxe(const Enemy& lastEnemy) {
  // Until the whole group is cleared, a fallen enemy drops nothing.
  if (!Object().Get<GroupEnemy>().CheckClearGr()) return;
  LinePath::Instance().StopShowPath();
  GiveAxe(*lastEnemy.spawnPos);
}

void GiveAxe(const SceneObject& place) {
  SavedPlayer().axe.isUnlock = true;
  ItemPropPhysics::SpawnDrop("Axe", place, true);
}

}  // namespace game
