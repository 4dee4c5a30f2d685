/*
 * Rolls percentage chances for critical hits and dodges, works out a hit's damage from them, and
 * maps the stats to their save keys.
 */
#include "core/save/player_attribute.h"

#include "engine/time/random.h"

namespace game {
namespace {

// The comparison is strict: a draw equal to the rate fails, so a rate of 0 fails even on a draw of
// 0.
bool Roll(float rate) { return rate > static_cast<float>(Random::Range(0, 100)); }

}  // namespace

bool PlayerAttribute::RollCritical() const { return Roll(critRate); }

float PlayerAttribute::CalulateDamage(bool& isCrit) const {
  isCrit = RollCritical();
  return isCrit ? damage * critDamage : damage;
}

bool PlayerAttribute::Dodge() const { return Roll(dodgeRate); }

void PlayerAttribute::Describe(Fields& field) {
  field("damage", damage);
  field("damageHarvest", damageHarvest);
  field("hp", hp);
  field("critRate", critRate);
  field("critDamage", critDamage);
  field("dodgeRate", dodgeRate);
  field("recorver", recorver);
}

}  // namespace game
