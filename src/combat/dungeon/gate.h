#pragma once

#include "combat/dungeon/room.h"
#include "engine/physics/trigger_relay.h"

namespace game {

class MecanimAnimationController;
class ObstacleUpdate;

/// Marks what exists of a passage only once it leads somewhere.
struct Corridor : Component {};

/// One end of a passage: walled up, or with a door that can shut.
struct Doorway {
  Ref<SceneObject> wall;
  Ref<MecanimAnimationController> door;
  Ref<ObstacleUpdate> obstacle;

  /// Replaces the wall with an open door, or the other way round.
  void SetPassable(bool isPassable) const;
  /// Takes away the wall and leaves the door to the gate on the other side.
  void BreakThrough() const;
  void Open() const;
  void Close() const;
};

/// One side of a room, from which another room may grow.
class Gate : public Component {
 public:
  /// A room has been tried here, whether or not it stayed.
  bool isLinked = false;
  bool canLink = true;
  GateDirection gateDirection = GateDirection::Top;
  /// The centre of the room that grows from it.
  Ref<SceneObject> roomPos;
  Ref<Corridor> corridor;
  Ref<Room> roomLinked;
  Event<Room&> regisPrevious;
  /// The ends of the passage in its own room and in the linked one.
  Doorway nearSide;
  Doorway farSide;

  void CreateRoom();
  void SetupGate();
  /// Walls the gate up again, as it was built.
  void Unlink();
  /// The player has walked into the linked room.
  void OnTriggerRoom(Collider& other);

 private:
  Routine CheckRoomDone(Ref<Room> room);
  void Link(Room& room);
};

/// Reports the player once, and then switches its object off.
class TriggerGate : public Component {
 public:
  Event<Collider&> onTrigger;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Reports that its room lies on another.
struct TriggerValidate : TriggerRelay {
  TriggerValidate() : TriggerRelay(Room::kValidateTag) {}
};

}  // namespace game
