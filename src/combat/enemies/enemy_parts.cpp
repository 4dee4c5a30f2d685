/*
 * Holds the helpers attached to an enemy: a player trigger, a relay from clip events to
 * subscribers, a shake on being hit, and a push that keeps fighters apart. They work independently
 * of each other, and `ElbowRoom` reads the enemy's state without changing it.
 */
#include "combat/enemies/enemy_parts.h"

#include "combat/enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr float kElbowReach = 0.6f;
constexpr float kElbowSpeed = 1.2f;
constexpr float kWallClearance = 0.4f;

}  // namespace

PlayerRelay::PlayerRelay() : TriggerRelay(PlayerController::kTag) {}

void EnemyAnimEvents::Awake() {
  Animator& animator = Object().Get<Animator>();
  const auto relay = [&](const char* name, Event<>& event) {
    // Captures a reference to the member event, not to the local lambda, so it stays valid after
    // `Awake` returns.
    animator.On(name, *this, [&event] { event(); });
  };
  animator.On("event_end", *this, [] { Log("end att"); });
  relay("event_attack", attack);
  relay("event_end", endattack);
  relay("event_skill_start_end", endChargeSkill);
  relay("event_skill", skillhit);
  relay("event_skill_end", endskillhit);
  relay("event_footstep", footstepEvent);
  relay("event_footstep2", footstepEvent2);
}

Routine ShakeObj::Shake() {
  const Vec2 startPos = Object().LocalPosition();
  const double end = Time::Elapsed() + time;
  while (Time::Elapsed() < end) {
    const Vec2 direction = Normalized({dice_.Range(-1.f, 1.f), dice_.Range(-1.f, 1.f)});
    Object().SetLocalPosition(startPos + direction * dice_.Range(0.f, distance));
    co_await Seconds(std::min(delayBetweenShakes, time));
  }
  // Undoes the last random offset, so a completed shake leaves no displacement.
  Object().SetLocalPosition(startPos);
}

ElbowRoom::ElbowRoom(Enemy& enemy) : enemy_(enemy) {}

void ElbowRoom::Update() {
  if (enemy_->state != EnemyState::Attack && enemy_->state != EnemyState::Chasing) return;
  Vec2 away{0, 0};
  for (const Collider* other : Physics::OverlapCircle(Position(), kElbowReach, Enemy::kTag)) {
    // Unit vectors are summed, so neighbours on opposite sides cancel out and the enemy stays put.
    away += Normalized(Position() - other->Position());
  }
  if (away == Vec2(0, 0)) return;
  // Normalising again keeps the speed independent of the crowd's size: in a frame of 0.05 seconds
  // it moves 0.06 units.
  const Vec2 next = Position() + Normalized(away) * kElbowSpeed * Time::Delta();
  if (!Physics::IsBlocked(next, kWallClearance)) Object().SetPosition(next);
}

}  // namespace game
