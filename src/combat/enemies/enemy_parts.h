#pragma once

#include "core/prelude.h"
#include "engine/physics/trigger_relay.h"
#include "engine/time/random.h"

namespace game {

class Enemy;

/// Reports the player's coming and going in its object's trigger.
class PlayerRelay : public TriggerRelay {
 public:
  PlayerRelay();
};

/// Within this an enemy attacks.
using AttRange = PlayerRelay;
/// Within this it notices the player.
using TriggerRange = PlayerRelay;

/// Passes on the events of the clips of its object's animator.
class EnemyAnimEvents : public Component {
 public:
  Event<> attack;
  Event<> endattack;
  Event<> endChargeSkill;
  Event<> skillhit;
  Event<> endskillhit;
  Event<> footstepEvent;
  Event<> footstepEvent2;

 private:
  void Awake() override;
};

/// Rattles its object when it is hit.
class ShakeObj : public Component {
 public:
  float time = 0.2f;
  /// The largest offset.
  float distance = 0.1f;
  /// With 0 it moves in every frame.
  float delayBetweenShakes = 0;

  /// Starts from wherever an earlier shake has got to.
  void Begin() { RestartRoutine(shake_, Shake()); }

 private:
  Routine Shake();

  RoutineHandle shake_;
  Dice dice_;
};

class RotateObject : public Component {
 public:
  /// Degrees a second.
  float spinSpeed = 30;

 private:
  void Update() override { Object().SetRotation(Object().Rotation() + spinSpeed * Time::Delta()); }
};

/// Edges a fighting enemy away from its fellows, so that a crowd surrounds the player instead of
/// standing on one spot.
class ElbowRoom : public Component {
 public:
  explicit ElbowRoom(Enemy& enemy);

 private:
  void Update() override;

  Ref<Enemy> enemy_;
};

}  // namespace game
