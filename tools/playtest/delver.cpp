/*
 * Takes the player through a whole dungeon run, from the gate in the world to the portal back.
 * Walks with a purpose go through `WalkUntil`, which ends on a condition read from the game rather
 * than on arrival. A fight is a loop of short rounds: `Fight` picks the nearest living enemy and
 * `FightOn` makes one move against it. `Enter` has to come first, because the steps inside read
 * the rooms of `MapManager`. A `Stuck` met on the way to a chest turns into `Loss`; elsewhere it
 * passes through to the caller.
 */
#include "playtest/delver.h"

#include "combat/dungeon/gate.h"
#include "combat/dungeon/heal_tree.h"
#include "combat/dungeon/map_manager.h"
#include "combat/dungeon/traps.h"
#include "combat/enemies/bull_axe_boss.h"
#include "combat/enemies/group_enemy.h"
#include "core/flow/game_manager.h"
#include "core/flow/scene_controller.h"
#include "core/save/data_controller.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "playtest/sight.h"
#include "quests/chest/chest.h"
#include "scenes/combat/enemy_content.h"

namespace playtest {
namespace {

// Played seconds for one whole call of `Fight`, however many enemies it meets.
constexpr double kFightPatience = 180;
constexpr float kStrikingDistance = 1.8f;
constexpr float kDodgeMargin = 0.4f;
constexpr float kTrapReach = 0.8f;
constexpr float kRestsBelow = 0.7f;
/// In front of a tree or a gate.
constexpr Vec2 kFront{0, -0.9f};

/// What to tap to be rid of whatever may come up on the way.
constexpr std::array kDismissals{"story_skip", "DailyRewardWindow/close", "PanelChest/claim"};

float Health() { return SavedPlayer().hp / PlayerController::Instance().maxhp; }

// False while the level is not ready, whichever scene is active. So `!IsIn(kDungeonScene)` holds
// as soon as the dungeon stops being playable, before the world is.
bool IsIn(const char* scene) { return Session::IsLevelReady() && Scenes::ActiveName() == scene; }

// Relies on the boss's room being the last in the list.
const Room& BossRoom() { return *MapManager::Instance().rooms.back(); }

const Enemy* NearestOf(const std::vector<GroupEnemy*>& groups) {
  const auto distance = [](const Enemy& enemy) {
    return Distance(enemy.Position(), PlayerPosition());
  };
  const Enemy* nearest = nullptr;
  for (const GroupEnemy* group : groups) {
    for (const Ref<Enemy>& enemy : group->enemies) {
      // Enemies of rooms not yet entered are inactive. Counting them would send the player after
      // them and keep `Fight` from ending.
      if (enemy->IsDead() || !enemy->Object().IsActive()) continue;
      if (!nearest || distance(*enemy) < distance(*nearest)) nearest = enemy.Get();
    }
  }
  return nearest;
}

const Trap* TrapUnderfoot() {
  // Fights happen in the world too, where there may be no map to ask.
  const MapManager* map = MapManager::FindInstance();
  if (!map) return nullptr;
  for (const Ref<Room>& room : map->rooms) {
    for (const Ref<Trap>& trap : room->traps) {
      if (Distance(trap->Position(), PlayerPosition()) < kTrapReach) return trap.Get();
    }
  }
  return nullptr;
}

/// The nearest free place `distance` away from `danger`.
Vec2 RefugeFrom(Vec2 danger, float distance) {
  // Sixteen points on a circle, 22.5 degrees apart. With `danger` at (0, 0) and a distance of 1.2,
  // the first is (1.2, 0) and the fifth (0, 1.2).
  constexpr int kDirections = 16;
  std::optional<Vec2> best;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
    const Vec2 place = danger + distance * Vec2(std::cos(angle), std::sin(angle));
    // The place needs room for the player, and no wall may part it from the danger.
    if (Physics::IsBlocked(place, kDodgeMargin) || Physics::IsLineBlocked(danger, place)) continue;
    if (!best || Distance(place, PlayerPosition()) < Distance(*best, PlayerPosition())) {
      best = place;
    }
  }
  // With every direction blocked he is sent to where he already stands.
  return best.value_or(PlayerPosition());
}

}  // namespace

void Delver::PlayThrough() {
  Enter();
  ClearRooms();
  BeatBoss();
  OpenChests();
  Leave();
}

void Delver::Enter() {
  const Vec2 gate = FindObject("dungeon_gate")->Position();
  const auto isOpen = [] { return FindObject("InDungeonPanel") != nullptr; };
  // The window opens only for one who steps up to the gate.
  const auto isBack = [gate] { return Distance(PlayerPosition(), gate) > 2.2f; };
  // The spot is 3 * 0.9 = 2.7 below the gate, beyond the 2.2 that `isBack` asks for, so stopping a
  // little short still counts.
  if (!isOpen()) WalkUntil(gate + 3.f * kFront, isBack, "room before the gate");
  WalkUntil(gate + kFront, isOpen, "the dungeon's window");
  finger_.Tap("InDungeonPanel/enter");
  // The scene alone is not enough: `ClearRooms` reads the rooms straight afterwards.
  session_.WaitUntil([] { return IsIn(kDungeonScene) && MapManager::Instance().IsReady(); },
                     "the dungeon");
}

void Delver::ClearRooms() { Explore(*MapManager::Instance().rooms.front()); }

// Goes depth first: a room is fought, emptied and rested in before the rooms behind it. Visited
// rooms are not remembered, so gates must lead onwards and never back, or this would not end.
void Delver::Explore(const Room& room) {
  for (const Ref<Gate>& gate : room.gates) {
    const Room* next = gate->roomLinked.Get();
    if (!next || next->roomType == RoomType::Boss) continue;
    WalkInto(*next);
    Fight();
    for (const Ref<Chest>& chest : next->chests) {
      if (chest) Open(*chest);
    }
    Rest(*next);
    Explore(*next);
  }
}

void Delver::WalkInto(const Room& room) {
  if (room.isCleared) return;
  // A room that is not cleared must have at least one enemy; the first one stands for them all.
  const auto hasAppeared = [&room] { return room.enemies.front()->Object().IsActive(); };
  WalkUntil(room.Position(), hasAppeared, "the enemies of " + room.Object().name);
}

void Delver::WalkIntoNext() {
  for (const Ref<Room>& room : MapManager::Instance().rooms) {
    if (room->HasLivingEnemy()) return WalkInto(*room);
  }
}

void Delver::FaceBoss() {
  // Lets `BeatBoss` follow a separate call of `FaceBoss` without walking back to rest.
  if (BossRoom().enemies.front()->Object().IsActive()) return;
  Rest(*BossRoom().previousRoomLink);
  WalkInto(BossRoom());
}

void Delver::BeatBoss() {
  FaceBoss();
  Fight();
}

void Delver::Fight() {
  // Gathered once, so a group that is created during the fight is not in it.
  const std::vector<GroupEnemy*> groups = Scenes::Active().FindAll<GroupEnemy>();
  const double deadline = session_.PlayedSeconds() + kFightPatience;
  while (const Enemy* enemy = NearestOf(groups)) {
    // Taken before the check for death, so that a defeat counts too.
    lowestHealth_ = std::min(lowestHealth_, Health());
    if (PlayerController::Instance().state == PlayerState::Dead) {
      throw Stuck("beaten by " + enemy->Object().Path());
    }
    if (session_.PlayedSeconds() > deadline) throw Stuck("cannot beat " + enemy->Object().Path());
    FightOn(*enemy);
    ClearScreen();
  }
}

// One move, by urgency: out of a charging boss's circle, off a trap, then up to the enemy. With
// the enemy already among the player's `enemies` he just stands.
void Delver::FightOn(const Enemy& enemy) {
  constexpr double kReactionSeconds = 0.3;
  const auto* boss = dynamic_cast<const BullAxeBoss*>(&enemy);
  if (boss && boss->IsCharging()) {
    const float safe = Content<EnemyContent>().skillRadius + kDodgeMargin;
    // With a `skillRadius` of 3, `safe` is 3.4 and he moves only when nearer than 3.25. A walk may
    // end 0.15 short of its goal, and without that allowance he would set off again each round.
    if (Distance(PlayerPosition(), boss->Position()) < safe - Finger::kArrived) {
      std::ignore = finger_.TryWalkTo(RefugeFrom(boss->Position(), safe));
    }
  } else if (const Trap* trap = TrapUnderfoot()) {
    // Aims 0.8 + 0.4 = 1.2 away, so that stopping 0.15 short still leaves him outside
    // `kTrapReach`.
    std::ignore = finger_.TryWalkTo(RefugeFrom(trap->Position(), kTrapReach + kDodgeMargin));
  } else if (!PlayerController::Instance().enemies.Contains(enemy)) {
    // The walk heads for where the enemy was at its start; this looks at where it is now, and ends
    // the walk if it dies.
    const auto isInReach = [&enemy] {
      return enemy.IsDead() || Distance(PlayerPosition(), enemy.Position()) < kStrikingDistance;
    };
    std::ignore = finger_.TryWalkTo(enemy.Position(), kStrikingDistance, isInReach);
  }
  // Also lets time pass in a round without a walk; otherwise the deadline in `Fight` might never
  // come.
  session_.Wait(kReactionSeconds);
}

void Delver::Rest(const Room& room) {
  for (const Ref<HealTree>& tree : room.healTrees) {
    // Asked again before each tree, since one may not heal enough. A tree that is already spent
    // ends its walk at once.
    if (Health() >= kRestsBelow) return;
    WalkUntil(tree->Position() + kFront, [&tree] { return !tree->canHeal; }, "healing");
  }
}

void Delver::OpenChests() {
  for (Chest* chest : PropContainer().FindAll<Chest>()) Open(*chest);
}

void Delver::Open(Chest& chest) {
  // Shared ownership keeps the contents readable after the chest itself has gone with its scene.
  const std::shared_ptr<ChestData> contents = chest.chestData;
  const Vec2 place = chest.Position();
  // The portal may take the player home on the way, and the chest with him.
  const auto isDone = [&contents] { return contents->collected || !IsIn(kDungeonScene); };
  try {
    WalkUntil(place, isDone, "a chest");
  } catch (const Stuck& stuck) {
    // Lets a caller tell a missed chest from a run that cannot go on.
    throw Loss(stuck.what());
  }
  if (!contents->collected) throw Loss("the dungeon was left with a chest unopened");
}

void Delver::Leave() {
  const SceneObject* portal = FindObject("portal");
  if (!portal) throw Stuck("there is no portal");
  // Copied, because the portal does not outlast the dungeon's scene.
  const Vec2 place = portal->Position();
  // One under whom it has opened has to step off it first.
  const auto isOff = [place] { return Distance(PlayerPosition(), place) > 1.5f; };
  WalkUntil(BossRoom().Position(), isOff, "room before the portal");
  WalkUntil(place, [] { return !IsIn(kDungeonScene); }, "the portal");
  session_.WaitUntil([] { return IsIn(kWorldScene); }, "the world");
}

void Delver::WalkUntil(Vec2 target, const std::function<bool()>& isDone, std::string_view what) {
  // Asks before moving, so a condition that already holds costs no step. The result of the walk is
  // ignored: arriving proves nothing, and a walk cut short is simply tried again.
  const auto step = [&] {
    if (isDone()) return true;
    ClearScreen();
    std::ignore = finger_.TryWalkTo(target, Finger::kArrived, isDone);
    return isDone();
  };
  session_.WaitUntil(step, what);
}

void Delver::ClearScreen() {
  for (const char* name : kDismissals) {
    const SceneObject* button = FindObject(name);
    // `Tap` waits for a button out of reach and then throws, so only those that can be tapped now
    // are tried.
    if (button && CanTap(*button)) finger_.Tap(name);
  }
}

}  // namespace playtest
