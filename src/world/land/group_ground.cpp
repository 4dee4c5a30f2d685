/*
 * Registers a plot of ground with the world, lists it with the player while he is in it, and
 * passes activation on to the objects attached to it.
 */
#include "world/land/group_ground.h"

#include "player/active_with_ground.h"
#include "player/player_controller.h"
#include "world/world_controller.h"

namespace game {

void GroupGround::Register() { World().AddGround(*this); }

void GroupGround::OnPlayerEnter(Collider& other) {
  LandGroup::OnPlayerEnter(other);
  PlayerController::Of(other).listGroupGround.Add(*this);
}

void GroupGround::OnPlayerExit(Collider& other) {
  LandGroup::OnPlayerExit(other);
  PlayerController::Of(other).listGroupGround.Remove(*this);
}

void GroupGround::FirstActiveAll() { TellAll(&IActiveWithGround::FirstActive); }

void GroupGround::ActiveAll() { TellAll(&IActiveWithGround::ActivewGround); }

void GroupGround::DeactivateAll() { TellAll(&IActiveWithGround::DeactivatewGround); }

// Calls the given member function on each object in list order, and each object's own override
// runs. Every entry needs an IActiveWithGround component.
void GroupGround::TellAll(void (IActiveWithGround::*operation)()) {
  for (const Ref<SceneObject>& object : activeWithGrounds) {
    (object->Get<IActiveWithGround>().*operation)();
  }
}

}  // namespace game
