#pragma once

#include "combat/enemies/bulls.h"

namespace game {

/// The master of the dungeon. Whenever its skill is ready it marks a circle on the ground, charges
/// and smashes all of it; in between it strikes like any other.
class BullAxeBoss : public EnemyMelee {
 public:
  BullAxeBoss() : EnemyMelee("Weapon Swing") {}

  /// From the start of one charge until the next may start.
  float timeSkillCooldown = 10;
  Ref<ParticleSystem> chargeParticle;
  Ref<ParticleSystem> skillParticle;
  Ref<MecanimAnimationController> animCircleSkill;

  bool IsCharging() const { return isSkill_; }
  void Attack() override;
  void OnInTriggerRange(Collider& other) override;
  void Countdown();

  // The steps of the skill, which its clips call.
  void ChargeSkillDone() { Skill(); }
  void Skill();
  void SkillHit();
  void SendDamageSkill();
  void DoneSkill() { OnDoneAnimAttack(); }

 private:
  void Update() override;
  void Die() override;
  void ReturnHome() override;
  void StartCharge();
  void EndCharge();

  float timeTmpCooldown_ = 0;
  bool isCooldown_ = false;
  bool isSkill_ = false;
};

/// The area of the boss's skill. It lasts a moment and hurts once.
class SkillRange : public Component {
 public:
  /// The name of its template in the pool.
  static constexpr const char* kName = "SkillRange";

  void SetupSkillRange(const PlayerAttribute& att);

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine RecycleLater();

  PlayerAttribute attribute_;
};

}  // namespace game
