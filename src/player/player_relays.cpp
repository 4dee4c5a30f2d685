/*
 * Turns engine callbacks into typed events, so that listeners need not know about clip markers or
 * colliders. The two Awake methods subscribe once and forward what they hear, while the hitbox
 * tests a projectile before it reports the hit and spends it.
 */
#include "player/player_relays.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/projectile.h"
#include "engine/animation/animator.h"
#include "engine/physics/trigger_relay.h"

namespace game {

void PlayerAnimEvent::Awake() {
  Animator& animator = Object().Get<Animator>();
  // The handlers keep a reference to the event, so it has to be a field of the component and not a
  // local.
  const auto relay = [&](const char* name, Event<>& event, const char* logLine = nullptr) {
    animator.On(name, *this, [&event, logLine] {
      if (logLine) Log("{}", logLine);
      event();
    });
  };
  relay("harvest", harvestBig, "chop");
  relay("harvest_end", doneAnimHarvestBig, "endchop");
  relay("attack", attackEvent);
  relay("attack_end", endattack, "end att");
  relay("footstep1", footstepEvent);
  relay("footstep2", footstepEvent2);
}

// Contacts without an Enemy are dropped. Since staying is reported like entering, listeners must
// bear hearing of the same enemy repeatedly.
void PlayerAttRange::Awake() {
  const auto relay = [this](Event<Collider&>& contact, Event<Enemy&>& event) {
    contact.AddListener(*this, [&event](Collider& other) {
      if (Enemy* enemy = other.Object().Find<Enemy>()) event(*enemy);
    });
  };
  TriggerRelay& trigger = Object().Get<TriggerRelay>();
  relay(trigger.onEnter, onEnemyInRange);
  // Again while it stays, as another reach, such as a ring that marks it, may have let go of it.
  relay(trigger.onStay, onEnemyInRange);
  relay(trigger.onExit, onEnemyOutRange);
}

void TriggerHitbox::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(Projectile::kName)) return;
  // Dereferenced unchecked: whatever carries this tag must sit on or under a Projectile.
  Projectile& projectile = *other.Object().FindInParents<Projectile>();
  if (!projectile.canDamage || projectile.thrower == side) return;
  onHit(projectile.playerAttribute);
  projectile.Spend();
}

}  // namespace game
