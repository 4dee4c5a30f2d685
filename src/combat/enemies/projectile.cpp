/*
 * Sends a pooled projectile along a curve to a point fixed at launch. `SendProjectile` resets the
 * state of the previous flight, `Update` moves it until the time is up, and `Land` switches on the
 * hitbox. It returns to the pool after lying for a while, or at once through `Spend`.
 */
#include "combat/enemies/projectile.h"

#include "combat/enemies/enemy_parts.h"
#include "core/flow/game_manager.h"
#include "core/pool/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 1;
/// From the middle of the way to the control point of the arc.
constexpr Vec2 kArcLift{0, 5};
/// Throws start at this height. Axes are aimed at it too, and arrows at the feet.
constexpr Vec2 kChestHeight{0, 0.9f};
constexpr float kLandedRotation = 280;
constexpr double kHarmfulSeconds = 0.05;
constexpr double kLyingSeconds = 1;

}  // namespace

Projectile& Projectile::Launch(Look look, Faction thrower, const PlayerAttribute& attacker,
                               SceneObject& main, SceneObject& target) {
  auto& projectile = SpawnPooled<Projectile>(kName, PropContainer(), main.Position());
  // Must be set before `SendProjectile`, which uses it to place the box and choose the sprite.
  projectile.look_ = look;
  projectile.thrower = thrower;
  projectile.SendProjectile(attacker, main, target);
  return projectile;
}

void Projectile::SendProjectile(const PlayerAttribute& attacker, SceneObject& main,
                                SceneObject& target) {
  playerAttribute = attacker;
  main_ = main;
  startPos_ = main.Position();
  targetPos_ = target.Position();
  // This is a control point, which the curve does not reach. From (0, 0) to (4, 0) it lies at (2,
  // 5), while the highest point of the flight is (2, 2.5).
  midpoint_ = Lerp(startPos_, targetPos_, 0.5f) + kArcLift;
  Object().SetPosition(startPos_);

  // A recycling routine left from an earlier flight would otherwise end this one early.
  StopAllRoutines();
  count_ = 0;
  canFly_ = true;
  canDamage = true;
  // Off during the flight, so that nothing is hit before the landing.
  box->SetEnabled(false);
  box->Object().SetLocalPosition(look_ == Look::Axe ? -kChestHeight : Vec2(0, 0));
  SetActive(shadow, true);
  Dress(targetPos_.x < startPos_.x);
}

void Projectile::Dress(bool fliesLeft) {
  const bool isAxe = look_ == Look::Axe;
  spriteRenderer->SetSprite(isAxe ? "Projectiles/axe" : "Projectiles/arrow");
  spriteRenderer->Object().SetScale({1, isAxe && fliesLeft ? -1 : 1});
  if (!rotateObject) return;
  rotateObject->SetEnabled(isAxe);
  // Replaces just the sign, since a reused projectile may still carry the spin of its last
  // direction.
  rotateObject->spinSpeed = std::copysign(rotateObject->spinSpeed, fliesLeft ? 1.f : -1.f);
}

void Projectile::Update() {
  if (!canFly_) return;
  count_ < kFlightSeconds ? Fly() : Land();
}

void Projectile::Fly() {
  count_ += Time::Delta();
  // The last frame may overshoot: 0.98 plus 0.05 gives 1.03, clamped to 1, which puts it exactly
  // on the target.
  const float share = Clamp01(count_ / kFlightSeconds);
  // The start follows a moving thrower while it exists; the control point and the target stay
  // fixed.
  if (main_) startPos_ = main_->Position();
  const Vec2 behind = Lerp(startPos_, midpoint_, share);
  const Vec2 ahead = Lerp(midpoint_, targetPos_, share);
  Object().SetPosition(Lerp(behind, ahead, share));
  const Vec2 impact = targetPos_ + box->Object().LocalPosition();
  if (shadow) shadow->SetPosition(Lerp(startPos_ - kChestHeight, impact, share));
  if (look_ != Look::Arrow) return;
  // The line between the two interpolated points is the curve's tangent, so the arrow tilts up at
  // first and down towards the end.
  const Vec2 heading = ahead - behind;
  spriteRenderer->Object().SetRotation(Degrees(std::atan2(heading.y, heading.x)));
}

void Projectile::Land() {
  canFly_ = false;
  box->SetEnabled(true);
  SetActive(shadow, false);
  if (rotateObject) {
    rotateObject->SetEnabled(false);
    rotateObject->Object().SetRotation(kLandedRotation);
  }
  StartRoutine(RecycleLater());
}

Routine Projectile::RecycleLater() {
  co_await Seconds(kHarmfulSeconds);
  // Ends the harmful moment, while the projectile stays visible for another second.
  canDamage = false;
  co_await Seconds(kLyingSeconds);
  Recycle(*this);
}

void Projectile::Spend() {
  canDamage = false;
  Recycle(*this);
}

}  // namespace game
