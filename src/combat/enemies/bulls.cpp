/*
 * Supplies the animations and landing effects of melee and ranged attacks. The base class starts
 * the attack, and `SendDamage` follows at the moment it lands.
 */
#include "combat/enemies/bulls.h"

#include "combat/enemies/projectile.h"
#include "core/audio/audio_manager.h"
#include "player/player_controller.h"

namespace game {

void EnemyMelee::AttackAnim() { PlayAnimation(PlayerAnimation::AttackMelee); }

void EnemyMelee::SendDamage() {
  PlaySound(blowSound_, *audioSource);
  // Range is tested again here, so a player who stepped away during the swing is spared, though
  // the sound still plays.
  if (isInAttRange_ && !IsDead()) player_->TakeDamage(stat);
}

void EnemyRange::AttackAnim() { PlayAnimation(PlayerAnimation::AttackRange); }

void EnemyRange::SendDamage() {
  PlaySound(throwSound_, *audioSource);
  if (!IsDead()) ShootProjectile();
}

void EnemyRange::ShootProjectile() {
  if (!player_) return;
  Projectile::Launch(Projectile::Look::Axe, Faction::Enemies, stat, *spawnPos, *player_->spawnPos);
}

}  // namespace game
