/*
 * Carries a room from growth to reward. While the map grows, CheckHaveGate offers gates and
 * SetGate opens the wall towards the neighbour; afterwards SetupRoom places groups, trees and
 * chests by roomType. From then on OnCheckClearRoom messages lead to CheckRoomClear, which opens
 * the doors and offers the chests once no enemy lives, and in the boss room also grants the portal
 * and the reward.
 */
#include "combat/dungeon/room.h"

#include <algorithm>

#include "combat/dungeon/gate.h"
#include "combat/dungeon/heal_tree.h"
#include "combat/dungeon/map_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/group_enemy.h"
#include "core/messages/message_manager.h"
#include "core/utils/mono_utility.h"
#include "engine/physics/collider.h"
#include "quests/chest/chest.h"
#include "quests/quest_controller.h"

namespace game {
namespace {

/// The groups from `first` to `last` fill a room that rolled up to `roll`.
struct GroupBand {
  int roll;
  int first;
  int last;
};

constexpr std::array<GroupBand, 3> kGroupBands{{{39, 0, 6}, {40, 7, 13}, {70, 14, 19}}};

/// By `GateDirection`, the place in `Room::gates` of the gate that faces it.
constexpr std::array kFacingGate{1, 3, 0, 2};

}  // namespace

int PickGroupIndex(int roll) {
  for (const GroupBand& band : kGroupBands) {
    // A roll of 20 falls into the first band and draws from 0 to 6; the + 1 keeps the last group
    // within reach.
    if (roll <= band.roll) return Random::Range(band.first, band.last + 1);
  }
  return 0;
}

SceneObject& PlaceAt(const SceneObject& place, SceneObject& parent, std::string name,
                     const Template& build) {
  return parent.Instantiate(std::move(name), [&](SceneObject& object) {
    object.SetPosition(place.Position());
    build(object);
  });
}

void Room::OnEnable() { Subscribe(*this, {KyrMessageType::OnCheckClearRoom}); }

void Room::OnDisable() { Unsubscribe(*this); }

Gate* Room::CheckHaveGate() {
  std::vector<Gate*> freeGates;
  int linked = 0;
  for (const Ref<Gate>& gate : gates) {
    if (!gate->canLink) continue;
    if (gate->isLinked) {
      ++linked;
    } else {
      freeGates.push_back(gate.Get());
    }
  }
  // With a linkAvailable of 2, one linked and one free gate keep the room growing; a second link
  // or the lack of a free gate ends it.
  isDone = linked >= linkAvailable || freeGates.empty();
  return isDone ? nullptr : MonoUtility::PickRandomMemberOf(freeGates);
}

void Room::SetGate(GateDirection direction) {
  // The enum and the gates are ordered differently: Top is 0, which maps to index 1, the bottom
  // gate of this room.
  gates.at(kFacingGate.at(static_cast<int>(direction)))->nearSide.BreakThrough();
}

void Room::FailRoomHandle() {
  // isDone is set by CheckHaveGate, which GenMap calls on accepted rooms, so a later overlap no
  // longer fails a done room.
  if (!isDone) passValidate = false;
}

void Room::SetupRoom() {
  const MapManager& map = MapManager::Instance();
  // One roll serves the whole room: its places share a band, but each draws its own group from it.
  const int roll = Random::Range(0, 100);
  if (roomType == RoomType::MainHall) return;
  if (roomType == RoomType::Boss) {
    return PlaceGroup(MonoUtility::PickRandomMemberOf(map.groupBossTemplates), *enemyPoses.at(0));
  }
  for (const Ref<SceneObject>& place : enemyPoses) {
    PlaceGroup(map.groupEnemyTemplates.at(PickGroupIndex(roll)), *place);
  }
  if (roomType == RoomType::Heal) {
    SceneObject& tree = Place("heal_tree", map.healTreeTemplates, *healPos.at(0));
    healTrees.emplace_back(tree.Get<HealTree>());
  }
  if (roomType != RoomType::Chest) return;
  for (const Ref<SceneObject>& place : chestPos) {
    chests.emplace_back(Place("chest", map.chestTemplates, *place).Get<Chest>());
  }
  OfferChests(false);
}

void Room::OfferChests(bool isOffered) {
  for (const Ref<Chest>& chest : chests) {
    if (chest) chest->triggerCollider->SetEnabled(isOffered);
  }
}

SceneObject& Room::Place(std::string name, const std::vector<Template>& choices,
                         const SceneObject& place) {
  return PlaceAt(place, Object(), std::move(name), MonoUtility::PickRandomMemberOf(choices));
}

void Room::PlaceGroup(const Template& group, const SceneObject& place) {
  auto& placed = PlaceAt(place, Object(), "group", group).Get<GroupEnemy>();
  groupEnemies.emplace_back(placed);
  enemies.insert(enemies.end(), placed.enemies.begin(), placed.enemies.end());
}

bool Room::HasLivingEnemy() const {
  return std::any_of(enemies.begin(), enemies.end(),
                     [](const Ref<Enemy>& enemy) { return !enemy->IsDead(); });
}

void Room::CheckRoomClear() {
  // Without isCleared, a later OnCheckClearRoom, such as the one a HealTree sends, would bring the
  // boss's reward again.
  if (isCleared || roomType == RoomType::MainHall || HasLivingEnemy()) return;
  isCleared = true;
  OpenGate();
  OfferChests(true);
  if (roomType == RoomType::Boss) RewardVictory();
}

void Room::RewardVictory() {
  MapManager& map = MapManager::Instance();
  PlaceAt(portalPos ? *portalPos : Object(), Object(), "portal", map.worldGateTemplate);
  Quests().CheckQuest("q_e_dungeonEnd");
  map.SpawnChest(Object());
}

void Room::OpenGate() {
  for (const Ref<Gate>& gate : gates) gate->nearSide.Open();
  // The entrance door is the far side of a neighbour's gate, so opening the room's own gates would
  // leave it shut.
  for (const Ref<Gate>& gate : linkedGates) gate->farSide.Open();
}

void Room::CloseGate() {
  for (const Ref<Gate>& gate : gates) gate->nearSide.Close();
}

}  // namespace game
