/*
 * Runs two kinds of trap that ignore the player until Active is called. The fire pillar hits on
 * entry and then repeats from Update until EndDamage or the player's exit; the spike trap raises
 * its spikes after a delay and hurts when CauseDamage is called. Both share player_ and damaging_
 * from the base, and the event components pass clip events on to their listeners.
 */
#include "combat/dungeon/traps.h"

#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr double kBurnSeconds = 3;
constexpr double kRestSeconds = 5;
constexpr double kSpikeDelay = 1;
constexpr double kSpikeSeconds = 1;

}  // namespace

void Trap::CauseDamage() {
  // OnExitTrap clears player_, so a call that comes after the player has left hits no one.
  if (player_) player_->TakeDamage({.damage = damage});
}

void Trap::OnExitTrap(Collider& /*other*/) {
  player_ = nullptr;
  damaging_ = false;
}

void FirePillarTrap::Active() {
  Trap::Active();
  anim->animator->SetTrigger("Anim");
}

void FirePillarTrap::Deactive() {
  Trap::Deactive();
  anim->animator->SetTrigger("Idle");
}

void FirePillarTrap::OnTriggerTrap(Collider& other) {
  if (!isActive) return;
  timeTmpDamage_ = 0;
  player_ = PlayerController::Of(other);
  damaging_ = true;
  CauseDamage();
}

void FirePillarTrap::Update() {
  // A timeDamage of zero or less turns the repeats off; without this test they would come at every
  // frame.
  if (!isActive || !damaging_ || timeDamage <= 0) return;
  timeTmpDamage_ += Time::Delta();
  if (timeTmpDamage_ < timeDamage) return;
  timeTmpDamage_ = 0;
  CauseDamage();
}

void FirePillarTrap::EndDamage() {
  fire->SetActive(false);
  // The repeats stop even for a player who stays, since only a new OnTriggerTrap sets this again.
  damaging_ = false;
}

Routine FirePillarTrap::ActiveCor() {
  while (isActive) {
    StartDamage();
    anim->animator->SetTrigger("Anim");
    co_await Seconds(kBurnSeconds);
    EndDamage();
    co_await Seconds(kRestSeconds);
  }
}

void SpikeTrap::OnTriggerTrap(Collider& other) {
  if (!isActive) return;
  damaging_ = true;
  player_ = PlayerController::Of(other);
  StartRoutine(DelayTrap());
}

void SpikeTrap::OnExitTrap(Collider& other) {
  Trap::OnExitTrap(other);
  if (anim) SetRaised(false);
}

Routine SpikeTrap::DelayTrap() {
  co_await Seconds(kSpikeDelay);
  SetRaised(true);
  co_await Seconds(kSpikeSeconds);
  // One who left within the first second had OnExitTrap lower the spikes before they rose, so they
  // are lowered here. For one who stays, OnExitTrap does it.
  if (!damaging_) SetRaised(false);
}

void SpikeTrap::CauseDamage() {
  if (isActive && damaging_) Trap::CauseDamage();
}

void SpikeTrap::SetRaised(bool isRaised) { anim->animator->SetBool("IsAnim", isRaised); }

void SpikeTrap::PlayLoopAnimation(std::string_view state) { anim->PlayAnimation(state); }

void FireTrapAnimEvent::Awake() {
  Animator& animator = Object().Get<Animator>();
  animator.On("FireBreath", *this, [this] { damageEvent(); });
  animator.On("End", *this, [this] { endDamageEvent(); });
}

void SpikeTrapAnimEvent::Awake() {
  Object().Get<Animator>().On("Damage", *this, [this] {
    Log("spike");
    damageEvent();
  });
}

}  // namespace game
