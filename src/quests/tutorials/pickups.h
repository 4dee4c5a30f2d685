#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

class Enemy;

/// The spot where the wooden club lies. Its object has the trigger.
class TriggerPickupAxe : public Component {
 public:
  /// What is seen of it while it is armed.
  std::vector<Ref<SceneObject>> gameObjs;

  void SetArmed(bool isArmed);
  // It needs nothing of the quest's switch: its tutorial arms it.
  void SetupTut() {}
  void SetupTutDone() {}

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Beside a `GroupEnemy`: the last of the group to fall drops the axe.
class CheckDropAxe : public Component {
 public:
  void DropAxe(const Enemy& lastEnemy);
};

/// Unlocks the axe, which drops at `place` and flies to the player.
void GiveAxe(const SceneObject& place);

}  // namespace game
