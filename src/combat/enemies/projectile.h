#pragma once

#include "core/prelude.h"
#include "core/save/player_attribute.h"
#include "player/player_relays.h"

namespace game {

class RotateObject;

/// Flies in an arc to where its target stood, and for a moment hurts whoever stands there.
class Projectile : public Component {
 public:
  /// The tag of its box, and the name of its template in the pool.
  static constexpr const char* kName = "EnemyProjectile";

  /// The thrower's stats.
  PlayerAttribute playerAttribute;
  /// It passes through the bodies of its own side.
  Faction thrower = Faction::Enemies;
  bool canDamage = true;

  /// On a child, which lies on the ground below the point that is aimed at.
  Ref<Collider> box;
  Ref<SpriteRenderer> spriteRenderer;
  /// May be left out, as may the shadow.
  Ref<RotateObject> rotateObject;
  /// Runs along the ground, which shows where the flight will end.
  Ref<SceneObject> shadow;

  /// Takes one from the pool and sends it. An axe spins; an arrow points along its way.
  enum class Look { Axe, Arrow };
  static Projectile& Launch(Look look, Faction thrower, const PlayerAttribute& attacker,
                            SceneObject& main, SceneObject& target);

  virtual void SendProjectile(const PlayerAttribute& attacker, SceneObject& main,
                              SceneObject& target);
  /// For the hitbox that it has hurt: it goes back to the pool.
  void Spend();

 private:
  void Update() override;
  void Dress(bool fliesLeft);
  void Fly();
  void Land();
  Routine RecycleLater();

  Look look_ = Look::Axe;
  Ref<SceneObject> main_;
  Vec2 startPos_{0, 0};
  Vec2 midpoint_{0, 0};
  Vec2 targetPos_{0, 0};
  /// Seconds of the flight.
  float count_ = 0;
  bool canFly_ = false;
};

class EnemyProjectile : public Projectile {};
class PlayerProjectile : public Projectile {};

}  // namespace game
