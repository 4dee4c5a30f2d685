#pragma once

#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/prelude.h"

namespace game {

class Chest;
class Enemy;
class Gate;
class GroupEnemy;
class HealTree;
class Trap;

enum class RoomType { MainHall, Combat, Heal, Chest, Boss };

/// The side of its room on which a gate lies.
enum class GateDirection { Top, Bot, Left, Right };

/// One room of the dungeon. It locks when the player walks in and opens when its enemies are dead.
/// Its object stands at its centre.
class Room : public Component, public IMessageHandle {
 public:
  /// The tag of the areas by which rooms notice that they overlap.
  static constexpr const char* kValidateTag = "ValidateRoom";

  RoomType roomType = RoomType::Combat;
  /// Right, bottom, left, top.
  std::vector<Ref<Gate>> gates;
  /// It will grow no further links.
  bool isDone = false;
  /// It was not found to overlap another room while it was being placed.
  bool passValidate = true;
  bool isCleared = false;
  /// At how many of its gates a room may be tried.
  int linkAvailable = 0;
  /// The room from which it was grown.
  Ref<Room> previousRoomLink;
  Vec2 size{0, 0};
  /// All that is seen of it, which stays off until the room has been accepted.
  Ref<SceneObject> interior;

  std::vector<Ref<SceneObject>> enemyPoses;
  std::vector<Ref<SceneObject>> chestPos;
  std::vector<Ref<SceneObject>> healPos;
  /// May be left out.
  Ref<SceneObject> portalPos;
  std::vector<Ref<Trap>> traps;

  std::vector<Ref<GroupEnemy>> groupEnemies;
  std::vector<Ref<Enemy>> enemies;
  std::vector<Ref<HealTree>> healTrees;
  std::vector<Ref<Chest>> chests;
  /// The gates of other rooms that lead into this one.
  std::vector<Ref<Gate>> linkedGates;

  Rect Bounds() const { return Rect::Around(Position(), size); }
  bool HasLivingEnemy() const;

  /// A random gate at which a room may still be tried; none makes the room done.
  Gate* CheckHaveGate();
  /// Opens the wall that faces a gate of that direction.
  void SetGate(GateDirection direction);
  void FailRoomHandle();
  void RegisPrevious(Room& afterRoom) { afterRoom.previousRoomLink = this; }
  /// Fills the room as its type says.
  void SetupRoom();

  void OpenGate();
  void CloseGate();
  void CheckRoomClear();
  void Handle(const Message& /*message*/) override { CheckRoomClear(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  SceneObject& Place(std::string name, const std::vector<Template>& choices,
                     const SceneObject& place);
  void PlaceGroup(const Template& group, const SceneObject& place);
  /// Not before the fight is over, in which a chest's window would cover the joystick.
  void OfferChests(bool isOffered);
  void RewardVictory();
};

/// Picks one of the 20 enemy groups for a room that rolled `roll`, from 0 to 99.
int PickGroupIndex(int roll);

/// Builds a child of `parent` that stands at `place` from the moment it wakes.
SceneObject& PlaceAt(const SceneObject& place, SceneObject& parent, std::string name,
                     const Template& build);

}  // namespace game
