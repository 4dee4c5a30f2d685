/*
 * Alternates a charged area skill with the ordinary melee strike. `Attack` picks one by the
 * cooldown, and the animation clips then drive the skill from charge to hit to `DoneSkill`, which
 * leads back into `Attack`. `isSkill_` covers the charge and blocks further attacks until
 * `EndCharge` clears it.
 */
#include "combat/enemies/bull_axe_boss.h"

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr float kSkillDamageFactor = 5;
constexpr double kSkillSeconds = 0.1;

}  // namespace

void BullAxeBoss::Update() {
  Enemy::Update();
  Countdown();
}

void BullAxeBoss::Countdown() {
  if (!isCooldown_) return;
  timeTmpCooldown_ += Time::Delta();
  if (timeTmpCooldown_ < timeSkillCooldown) return;
  // This only makes the skill available again; the charge itself waits for the next `Attack`. With
  // a cooldown of 10, a charge begun at second 0 allows another from second 10, however long the
  // skill took.
  timeTmpCooldown_ = 0;
  isCooldown_ = false;
}

void BullAxeBoss::OnInTriggerRange(Collider& other) {
  // Recorded even during a charge, because `ResumeFight` reads it after the player's revival.
  isInTrigger_ = true;
  if (!isSkill_) Enemy::OnInTriggerRange(other);
}

void BullAxeBoss::Attack() {
  if (IsDead() || isSkill_) return;
  isCooldown_ ? Enemy::Attack() : StartCharge();
}

void BullAxeBoss::StartCharge() {
  // The base `Attack`, which normally stops the walk, is bypassed here, so the boss must be halted
  // explicitly.
  Halt();
  isSkill_ = true;
  isCooldown_ = true;
  PlayAnimation(PlayerAnimation::ChargeSkill);
  animCircleSkill->Object().SetActive(true);
  animCircleSkill->PlayDuplicatableAnimation("Circle");
  chargeParticle->Play();
}

void BullAxeBoss::EndCharge() {
  isSkill_ = false;
  chargeParticle->Stop();
  animCircleSkill->Object().SetActive(false);
}

void BullAxeBoss::Skill() { PlayAnimation(PlayerAnimation::Skill); }

void BullAxeBoss::SkillHit() {
  PlaySound("Boss skill hit", *audioSource);
  SendDamageSkill();
  EndCharge();
  skillParticle->Play();
}

void BullAxeBoss::SendDamageSkill() {
  SpawnPooled<SkillRange>(SkillRange::kName, PropContainer(), Position()).SetupSkillRange(stat);
}

void BullAxeBoss::ReturnHome() {
  // Abandons a charge under way, or `isSkill_` would stay set and block every later attack. The
  // cooldown keeps running.
  EndCharge();
  Enemy::ReturnHome();
}

void BullAxeBoss::Die() {
  EndCharge();
  chargeParticle->Object().SetActive(false);
  skillParticle->Object().SetActive(false);
  Enemy::Die();
}

void SkillRange::SetupSkillRange(const PlayerAttribute& att) {
  // Copies only the damage, multiplied: a boss with 12 deals 60. The other attributes keep their
  // defaults.
  attribute_ = {.damage = att.damage * kSkillDamageFactor};
  StartRoutine(RecycleLater());
}

Routine SkillRange::RecycleLater() {
  co_await Seconds(kSkillSeconds);
  Recycle(*this);
}

void SkillRange::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(PlayerController::kTag)) return;
  PlayerController::Of(other).TakeDamage(attribute_);
  Recycle(*this);
}

}  // namespace game
