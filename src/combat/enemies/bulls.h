#pragma once

#include "combat/enemies/enemy.h"

namespace game {

/// Strikes the player who is still in reach when its blow falls.
class EnemyMelee : public Enemy {
 public:
  void AttackAnim() override;
  void SendDamage() override;
  void WaitTillDoneAnim() override { OnDoneAnimAttack(); }

 protected:
  explicit EnemyMelee(const char* blowSound) : blowSound_(blowSound) {}

 private:
  const char* blowSound_;
};

/// Throws at the place where the player stands.
class EnemyRange : public Enemy {
 public:
  void AttackAnim() override;
  void SendDamage() override;
  void WaitTillDoneAnim() override { OnDoneAnimAttack(); }
  virtual void ShootProjectile();

 protected:
  explicit EnemyRange(const char* throwSound) : throwSound_(throwSound) {}

 private:
  const char* throwSound_;
};

struct BullBoxing : EnemyMelee {
  BullBoxing() : EnemyMelee("Punch") {}
};

struct BullClub : EnemyMelee {
  BullClub() : EnemyMelee("Club") {}
};

struct BullHammer : EnemyMelee {
  BullHammer() : EnemyMelee("Weapon Swing") {}
};

struct BullAxethrow : EnemyRange {
  BullAxethrow() : EnemyRange("Throwing AXE") {}
};

/// A mark without behaviour.
struct BullRock : Component {};

}  // namespace game
