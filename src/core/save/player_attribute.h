#pragma once

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

/// The stats of whoever deals or takes damage. Rates are percentages.
struct PlayerAttribute {
  float damage = 0;
  float damageHarvest = 0;
  float hp = 0;
  float critRate = 0;
  /// Multiplies a critical hit.
  float critDamage = 0;
  float dodgeRate = 0;
  /// Hit points regained a second.
  float recorver = 0;

  bool RollCritical() const;
  float CalulateDamage(bool& isCrit) const;
  bool Dodge() const;

  void Describe(Fields& field);
};

}  // namespace game
