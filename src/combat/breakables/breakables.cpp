/*
 * Handles blows on things that do not fight back. Strike holds the shared part: it takes off hit
 * points, then either raises onDamaged or clears the object away. Breakables go on to roll for
 * loot and quest obstacles report to their quest after a delay, while the training dummy skips
 * Strike altogether.
 */
#include "combat/breakables/breakables.h"

#include "combat/enemies/loot.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

// Of a hundred breakables; the rest are empty.
constexpr int kWithBlueprints = 11;
constexpr int kWithCoins = 35;
constexpr int kCoins = 5;

constexpr float kReportDelay = 2;
constexpr float kCageArmDelay = 3;

}  // namespace

bool Smashable::Strike(const PlayerAttribute& attacker) {
  hp -= ShowHit(attacker);
  if (hp > 0) {
    onDamaged();
    return false;
  }
  ClearAway();
  if (particleBreak) particleBreak->Play();
  return true;
}

void Smashable::ClearAway() {
  state = EnemyState::Dead;
  block->SetEnabled(false);
  spriteObj->SetActive(false);
  SetActive(remains, true);
}

void Breakable::TakeDamage(const PlayerAttribute& attacker) {
  // The test for death comes first, so something already broken cannot drop its loot again.
  if (!IsDead() && Strike(attacker)) Drop();
}

void Breakable::Drop() {
  const int roll = Random::Range(0, 100);
  // Rolls 0 to 10 give blueprints, 11 to 45 give coins, and 46 or more give nothing.
  if (roll < kWithBlueprints) {
    DropBlueprint(Object(), Random::Range(1, 3));
  } else if (roll < kWithBlueprints + kWithCoins) {
    DropCoins(Object(), kCoins, "breakable");
  }
}

void QuestObstacle::TakeDamage(const PlayerAttribute& attacker) {
  if (IsDead()) return;
  if (animShake) animShake->Play("ResourceShake");
  if (particleHit) particleHit->Play();
  const bool isBroken = Strike(attacker);
  // The breaking blow hides the slider; the others show it.
  ShowSlider(!isBroken);
  UpdateSlider();
  if (isBroken) DelayedCall(*this, kReportDelay, [this] { CheckQuest(); }, Clock::Real);
}

void QuestObstacle::SetupTutDone() {
  // Removes the obstacle without a blow, so no break effect plays and no quest is reported.
  // Switching off the whole object hides the remains as well.
  ClearAway();
  Object().SetActive(false);
}

void Cage::SetupTut() {
  // Blows do not find the cage until this delay has passed.
  DelayedCall(*this, kCageArmDelay, [this] { triggerCollider->SetEnabled(true); }, Clock::Real);
}

void ScareCrow::TakeDamage(const PlayerAttribute& attacker) {
  ShowHit(attacker);
  KnockBack();
  hitFx->Play();
}

}  // namespace game
