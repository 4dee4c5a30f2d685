#pragma once

#include "combat/enemies/enemy.h"

namespace game {

/// Takes blows without fighting back. Its hit points are those it was built with.
class StillTarget : public Enemy {
 public:
  void DelayEnable() override {}
  void Attack() override {}

 private:
  void OnEnable() override {}
  void OnDisable() override {}
  void Update() override {}
};

/// Something that stands in the way until it has been smashed.
class Smashable : public StillTarget {
 public:
  /// The intact picture.
  Ref<SceneObject> spriteObj;
  /// What is left of it; may be left out, as may `particleBreak`.
  Ref<SceneObject> remains;
  Ref<ParticleSystem> particleBreak;
  /// Raised after every hit that it survives.
  Event<> onDamaged;

 protected:
  /// Takes the hit; true when it broke.
  bool Strike(const PlayerAttribute& attacker);
  void ClearAway();
};

/// A pot, crate or barrel, which may hold coins or blueprints.
class Breakable : public Smashable {
 public:
  void TakeDamage(const PlayerAttribute& attacker) override;
  void Drop() override;
};

/// An obstacle of the opening, whose breaking completes a quest.
class QuestObstacle : public Smashable {
 public:
  /// The player's blows find it only once this is enabled.
  Ref<Collider> triggerCollider;
  /// These two may be left out.
  Ref<Animator> animShake;
  Ref<ParticleSystem> particleHit;

  void TakeDamage(const PlayerAttribute& attacker) override;
  virtual void SetupTut() {}
  void SetupTutDone();
};

/// The story arms it.
class BreakableGate : public QuestObstacle {};

class Cage : public QuestObstacle {
 public:
  void SetupTut() override;
};

/// The training dummy: it shows what each blow is worth and never breaks.
class ScareCrow : public StillTarget {
 public:
  void TakeDamage(const PlayerAttribute& attacker) override;
};

}  // namespace game
