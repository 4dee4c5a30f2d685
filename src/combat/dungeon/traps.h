#pragma once

#include <string_view>

#include "combat/enemies/enemy_parts.h"

namespace game {

class MecanimAnimationController;
class PlayerController;

using TriggerSpikeTrap = PlayerRelay;

/// Hurts the player who steps on it, from the moment its room has been entered.
class Trap : public Component {
 public:
  bool isActive = false;
  /// The seconds between repeated hits.
  float timeDamage = 0;
  float damage = 5;
  Ref<MecanimAnimationController> anim;

  virtual void Active() { isActive = true; }
  virtual void Deactive() { isActive = false; }
  virtual void CauseDamage();
  virtual void OnTriggerTrap(Collider& other) = 0;
  virtual void OnExitTrap(Collider& other);

 protected:
  bool damaging_ = false;
  Ref<PlayerController> player_;
};

/// Burns at the first step, and again and again until the flames next die down.
class FirePillarTrap : public Trap {
 public:
  Ref<SceneObject> fire;

  void Active() override;
  void Deactive() override;
  void OnTriggerTrap(Collider& other) override;
  void StartDamage() { fire->SetActive(true); }
  void EndDamage();
  /// Works the flames by the clock, for a clip that has no events.
  Routine ActiveCor();

 private:
  void Update() override;

  float timeTmpDamage_ = 0;
};

/// Raises its spikes a second after it has been stepped on.
class SpikeTrap : public Trap {
 public:
  void CauseDamage() override;
  void OnTriggerTrap(Collider& other) override;
  void OnExitTrap(Collider& other) override;
  void PlayLoopAnimation(std::string_view state);

 private:
  Routine DelayTrap();
  void SetRaised(bool isRaised);
};

/// Passes on the events of the clip of its object's animator.
class FireTrapAnimEvent : public Component {
 public:
  Event<> damageEvent;
  Event<> endDamageEvent;

 private:
  void Awake() override;
};

class SpikeTrapAnimEvent : public Component {
 public:
  Event<> damageEvent;

 private:
  void Awake() override;
};

}  // namespace game
