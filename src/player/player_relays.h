#pragma once

#include "core/save/player_attribute.h"

namespace game {

class Enemy;

/// Passes on the events of the clips of its object's animator.
class PlayerAnimEvent : public Component {
 public:
  Event<> harvestBig;
  Event<> doneAnimHarvestBig;
  Event<> attackEvent;
  Event<> endattack;
  Event<> footstepEvent;
  Event<> footstepEvent2;

 private:
  void Awake() override;
};

/// Reports the enemies that enter and leave its object's trigger.
class PlayerAttRange : public Component {
 public:
  Event<Enemy&> onEnemyInRange;
  Event<Enemy&> onEnemyOutRange;

 private:
  void Awake() override;
};

/// The two sides of a fight. A projectile hurts only the side that did not throw it.
enum class Faction { Player, Enemies };

/// Catches the projectiles of the other side that enter its object's trigger while they can still
/// hurt.
class TriggerHitbox : public Component {
 public:
  Event<const PlayerAttribute&> onHit;
  /// Whose body it covers.
  Faction side = Faction::Enemies;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Keeps its object where the target is.
class FollowPlayer : public Component {
 public:
  Ref<SceneObject> target;

 private:
  void FixedUpdate() override {
    if (target) Object().SetPosition(target->Position());
  }
};

}  // namespace game
