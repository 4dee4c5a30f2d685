/*
 * Moves an enemy between idling, chasing, attacking, returning and death. Range triggers and
 * messages start the transitions, `WalkTo` and `Halt` set state and speed together, and the end of
 * each attack clip decides between another attack and a chase. The range flags outlive a single
 * attack, so the fight can resume after the player's revival. `TakeDamage` leads to `Die`, whose
 * state stops the handlers from acting further.
 */
#include "combat/enemies/enemy.h"

#include "combat/enemies/enemy_parts.h"
#include "combat/enemies/loot.h"
#include "core/audio/audio_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "core/visuals/damage_popup.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/time/random.h"
#include "engine/ui/slider.h"
#include "player/player_controller.h"
#include "quests/check_quest_script.h"

namespace game {
namespace {

constexpr float kWalkSpeed = 2;
constexpr double kReviveDelay = 0.05;
constexpr double kKnockSeconds = 0.1;
/// A direction that rises or falls less than this counts as level.
constexpr float kLevelDirection = 0.01f;
constexpr int kLastFootstep = 4;

// Of a hundred drops; the rest are weapons.
constexpr int kBlueprintDrops = 36;
// A roll of 0 to 35 gives blueprints, 36 to 75 coins and 76 to 99 a weapon.
constexpr int kCoinDrops = 40;

}  // namespace

void Enemy::OnEnable() {
  using enum KyrMessageType;
  Subscribe(*this, {OnGameStart, OnRevive, OnPlayerDie});
}

void Enemy::OnDisable() { Unsubscribe(*this); }

void Enemy::Handle(const Message& message) {
  // Comes before the test for death, so a dead enemy gets its stats too, but `Init` leaves `state`
  // alone and does not revive it.
  if (message.type == KyrMessageType::OnGameStart) Init();
  if (IsDead()) return;
  if (message.type == KyrMessageType::OnRevive) StartRoutine(ResumeFight());
  if (message.type == KyrMessageType::OnPlayerDie && state != EnemyState::Idle) ReturnHome();
}

void Enemy::DelayEnable() {
  stat.hp = PlayerData::GetHp(hpBase, hpIncrease, level);
  stat.damage = PlayerData::GetDamage(atkBase, atkIncrease, level);
  // Starts at full health. Calling this again in mid-fight would heal the enemy.
  hp = stat.hp;
}

void Enemy::Update() {
  if (IsDead()) return;
  if (state == EnemyState::Chasing || state == EnemyState::Return) {
    if (!agent->Target()) return;
    ChangePose(agent->Target()->Position() - Position());
  }
  if (state == EnemyState::Return && agent->HasReachedDestination()) {
    state = EnemyState::Idle;
    PlayLoopAnimation(PlayerAnimation::Idle);
  }
  CountSliderTime();
}

void Enemy::OnInTriggerRange(Collider& other) {
  isInTrigger_ = true;
  if (IsDead()) return;
  player_ = PlayerController::Of(other);
  // One who appears beside the player hears of both ranges at once, in either order.
  if (state != EnemyState::Attack) Chase();
}

void Enemy::Hunt(PlayerController& player) {
  if (IsDead() || state == EnemyState::Chasing || state == EnemyState::Attack) return;
  player_ = player;
  Chase();
}

void Enemy::OnInAttRange(Collider& other) {
  isInAttRange_ = true;
  player_ = PlayerController::Of(other);
  // An attack already under way is not restarted; `OnDoneAnimAttack` sees the flag when the clip
  // ends.
  if (state != EnemyState::Attack) Attack();
}

void Enemy::Attack() {
  if (IsDead()) return;
  if (player_) {
    if (player_->state == PlayerState::Dead) return;
    ChangePose(player_->Position() - Position());
  }
  Halt();
  AttackAnim();
}

// Keeps the fight going: each finished clip starts the next attack while the player is in reach,
// and otherwise the chase. Without this call the enemy would stay halted in `Attack`.
void Enemy::OnDoneAnimAttack() {
  if (IsDead()) return;
  if (!isInAttRange_) return Chase();
  Log("reset att");
  Attack();
}

void Enemy::Halt() {
  state = EnemyState::Attack;
  // The agent keeps its target but cannot move. `WalkTo` restores the speed, so a walk has to
  // start there and not by changing `state` alone.
  agent->maxSpeed = 0;
}

void Enemy::WalkTo(SceneObject* target, EnemyState newState) {
  state = newState;
  agent->maxSpeed = kWalkSpeed;
  agent->SetTarget(target);
  PlayLoopAnimation(PlayerAnimation::Move);
}

void Enemy::Chase() {
  // Without a known player the target is null, and `onChase` is not raised.
  WalkTo(player_ ? &player_->Object() : nullptr, EnemyState::Chasing);
  if (player_) onChase(*player_);
}

void Enemy::ReturnHome() { WalkTo(originalSpawn.Get(), EnemyState::Return); }

Routine Enemy::ResumeFight() {
  co_await Seconds(kReviveDelay);
  // The flags still tell where the player stands, and attack range takes precedence over notice
  // range. `Attack` checks for death itself; `Chase` does not, hence the test in the other branch.
  if (isInAttRange_) {
    Attack();
  } else if (isInTrigger_ && !IsDead()) {
    Chase();
  }
}

void Enemy::TakeDamage(const PlayerAttribute& attacker) {
  if (IsDead()) return;
  // Shown before the damage is applied, so that `Die` can hide the bar again after a fatal hit.
  ShowSlider(true);
  hp -= ShowHit(attacker);
  KnockBack();
  if (hitFx) hitFx->Play();
  if (hp <= 0) Die();
  UpdateSlider();
}

float Enemy::ShowHit(const PlayerAttribute& attacker) {
  bool isCritical = false;
  const float damage = attacker.CalulateDamage(isCritical);
  // The popup drops the fraction but the full value is returned: a hit of 12.7 shows 12 and costs
  // 12.7 hit points.
  DamagePopup::Create(Position(), Truncate(damage), isCritical, false);
  if (anim && anim->skeleton) anim->skeleton->Flash();
  return damage;
}

void Enemy::Die() {
  // Set first, because whatever answers the messages and events below may ask `IsDead`, as
  // `GroupEnemy::CheckClearGr` does.
  state = EnemyState::Dead;
  if (block) block->SetEnabled(false);
  // With a base of 10, a first increment of 2 and level 3, the player gains 16.
  SavedPlayer().currentExp += GetExp();
  PlayLoopAnimation(PlayerAnimation::Die);
  agent->maxSpeed = 0;
  agent->ClearDestination();
  ShowSlider(false);
  SetActive(shadow, false);
  if (deathFx) deathFx->Play();
  // A tutorial enemy skips the room check and reports through its event and its quest instead.
  if (!isTut) return Send(KyrMessageType::OnCheckClearRoom);
  checkWhenDie(*this);
  CheckQuest();
}

void Enemy::CheckQuest() {
  if (checkQuest) checkQuest->CheckQuest();
}

void Enemy::Drop() {
  const int roll = Random::Range(0, 100);
  if (roll < kBlueprintDrops) {
    // Drops them one at a time, so each picks its own random type.
    for (int left = Random::Range(1, 3); left > 0; --left) DropBlueprint(Object(), 1);
  } else if (roll < kBlueprintDrops + kCoinDrops) {
    DropCoins(Object(), Random::Range(2, 6), "enemy_drop");
  } else {
    DropEquipment(Object(), fmt::format("wp{}", Random::Range(1, 5)));
  }
}

void Enemy::KnockBack() {
  if (shakeObj) shakeObj->Begin();
}

Routine Enemy::ResetKnock() {
  co_await Seconds(kKnockSeconds);
  if (RigidBody* body = Object().Find<RigidBody>()) body->velocity = {0, 0};
  agent->SetEnabled(true);
}

void Enemy::ShowSlider(bool isShown) {
  isShowSlider_ = isShown;
  // Reset on every call, so another hit starts the full display time afresh.
  timeTmpSlider_ = 0;
  sliderhp->Object().SetActive(isShown);
}

void Enemy::CountSliderTime() {
  if (!isShowSlider_) return;
  timeTmpSlider_ += Time::Delta();
  if (timeTmpSlider_ >= timeShowSlider) ShowSlider(false);
}

// The clamp matters after a fatal hit: 30 of 100 hit points less 45 leaves -15, which shows as an
// empty bar.
void Enemy::UpdateSlider() { sliderhp->SetValue(Clamp01(hp / stat.hp)); }

void Enemy::ChangePose(Vec2 direction) {
  // A nearly level direction keeps the previous vertical pose, which avoids flicker. For (3,
  // 0.005) only the facing changes, to a mirrored scale of -1.
  if (std::abs(direction.y) >= kLevelDirection) {
    anim->animator->SetFloat("DirectionY", direction.y > 0 ? 1 : -1);
  }
  // The art faces left.
  const Vec2 facing{direction.x > 0 ? -1 : 1, 1};
  if (anim->Object().Scale() != facing) anim->Object().SetScale(facing);
}

void Enemy::PlayLoopAnimation(PlayerAnimation animation) { anim->PlayAnimation(NameOf(animation)); }

void Enemy::PlayAnimation(PlayerAnimation animation, float completeTime, Callback<> onComplete) {
  StartRoutine(Animate(animation, completeTime, std::move(onComplete)));
}

Routine Enemy::Animate(PlayerAnimation animation, float completeTime, Callback<> onComplete) {
  anim->Object().SetActive(true);
  anim->PlayDuplicatableAnimation(NameOf(animation));
  // Completion is timed by the caller's `completeTime`, not by the length of the clip.
  co_await Seconds(completeTime);
  onComplete();
}

void Enemy::PlayFootstep(int step) {
  if (step < 0 || step > kLastFootstep) return;
  // Step 0 plays the take without a suffix and step 2 the one ending in "_2"; numbers outside 0 to
  // 4 are ignored.
  const std::string take = step == 0 ? "" : fmt::format("_{}", step);
  AudioManager::GetSoundEnemyFootstepByAddress("Medium monster footstep" + take,
                                               PlayOn(*audioSource));
}

DateTime Enemy::StartTime() const { return FromStamp(enemyData.timeReset); }

void Enemy::SetStartTime(DateTime time) { enemyData.timeReset = ToStamp(time); }

}  // namespace game
