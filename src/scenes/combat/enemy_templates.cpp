/*
 * Assembles enemies from the kinds in the content, and supplies the parts that other fighting
 * objects share, such as effects, hitboxes and health bars. BuildEnemy switches the object off,
 * adds its behaviour and stats, then its zones and body, and last what sets a fighter apart from
 * the boss. The parts reach the enemy through listeners: zones report the player, the rig's
 * animation reports the moments of a blow, and the hitbox reports damage. The projectile and the
 * boss's skill area are not built with an enemy but handed over as pool templates.
 */
#include "scenes/combat/enemy_templates.h"

#include "combat/enemies/bull_axe_boss.h"
#include "combat/enemies/enemy_parts.h"
#include "combat/enemies/group_enemy.h"
#include "combat/enemies/projectile.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "player/player_controller.h"
#include "player/player_relays.h"
#include "scenes/combat/enemy_content.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr float kBarHeight = 32;
/// Interface units of bar to a world unit of the enemy's height.
constexpr float kBarWidthPerHeight = 68;
/// A projectile need not land on the very feet.
constexpr float kHitboxMargin = 0.25f;
/// Of the art of the boss's warning.
constexpr float kWarningRadius = 97 / kArtPixelsPerUnit;
constexpr float kAxeSpin = 900;

// The default covers BullClub, which is also the default behaviour of a kind.
Enemy& AddBehaviour(SceneObject& object, EnemyClass behaviour) {
  switch (behaviour) {
    case EnemyClass::BullBoxing: return object.Add<BullBoxing>();
    case EnemyClass::BullHammer: return object.Add<BullHammer>();
    case EnemyClass::BullAxethrow: return object.Add<BullAxethrow>();
    case EnemyClass::BullAxeBoss: return object.Add<BullAxeBoss>();
    default: return object.Add<BullClub>();
  }
}

// Copies the numbers into the enemy, so it does not refer to the content for them afterwards. The
// base and the increases are passed on apart, and nothing is worked out for the level here.
void SetStats(Enemy& enemy, const EnemyKind& kind, int level) {
  enemy.level = level;
  enemy.atkBase = kind.attack.base;
  enemy.atkIncrease = kind.attack.increase;
  enemy.hpBase = kind.hp.base;
  enemy.hpIncrease = kind.hp.increase;
  enemy.expBase = kind.exp.base;
  enemy.expIncrease = kind.exp.increase;
}

// Both circles share the enemy's centre, and the content check makes the chase range the larger.
// The player therefore comes into the chase zone before the reach, and leaves the reach first.
void AddRanges(Enemy& enemy, const EnemyKind& kind) {
  TriggerRelay& chase = AddPlayerZone(enemy.Object(), "chase", Shape::Circle(kind.chaseRange));
  chase.onEnter.AddListener(enemy, [&enemy](Collider& other) { enemy.OnInTriggerRange(other); });
  chase.onExit.AddListener(enemy, [&enemy](Collider& other) { enemy.OnOutTriggerRange(other); });
  TriggerRelay& reach = AddPlayerZone(enemy.Object(), "reach", Shape::Circle(kind.attackRange));
  reach.onEnter.AddListener(enemy, [&enemy](Collider& other) { enemy.OnInAttRange(other); });
  reach.onExit.AddListener(enemy, [&enemy](Collider& other) { enemy.OnOutAttRange(other); });
}

// Damage is sent at the moment the animation marks, not when the attack starts, so the timing of a
// blow lies in the rig. The events are returned because the boss listens to more of them.
EnemyAnimEvents& AddBody(Enemy& enemy, const EnemyKind& kind) {
  enemy.anim = AddRig(enemy.Object(), "body", kind.rig);
  auto& events = enemy.anim->Object().Add<EnemyAnimEvents>();
  events.attack.AddListener(enemy, [&enemy] { enemy.SendDamage(); });
  events.endattack.AddListener(enemy, [&enemy] { enemy.WaitTillDoneAnim(); });
  events.footstepEvent.AddListener(enemy, [&enemy] { enemy.PlayFootstep(0); });
  events.footstepEvent2.AddListener(enemy, [&enemy] { enemy.PlayFootstep(2); });
  return events;
}

/// An ordinary enemy stands in the player's way and reels under blows.
void EquipFighter(Enemy& enemy, const EnemyKind& kind) {
  SceneObject& object = enemy.Object();
  enemy.block = object.Add<Collider>(Shape::Circle(kind.radius));
  // Only the picture shakes, while the object with its collider stays put. This needs `anim`, so
  // AddBody has to come first.
  enemy.shakeObj = enemy.anim->Object().Add<ShakeObj>();
  enemy.hitFx = AddEffect(object, "hit");
  enemy.deathFx = AddEffect(object, "defeat");
  object.Add<ElbowRoom>(enemy);
}

/// The boss does neither, so that one can always step out of its circle.
void EquipBoss(BullAxeBoss& boss, const EnemyKind& kind, EnemyAnimEvents& events) {
  SceneObject& object = boss.Object();
  // As a trigger it notices the player without blocking the way.
  object.Add<Collider>(Shape::Circle(kind.radius), ColliderKind::Trigger)
      .Sense(PlayerController::kTag);
  boss.deathFx = AddEffect(object, "build");
  boss.chargeParticle = AddEffect(object, "boss_charge");
  boss.skillParticle = AddEffect(object, "boss_smash");

  boss.animCircleSkill = AddRig(object, "warning", "enemies/warning");
  boss.animCircleSkill->skeleton->layer = Layer::Ground;
  SceneObject& warning = boss.animCircleSkill->Object();
  // The art's circle has the radius kWarningRadius at scale 1, so the quotient draws it exactly as
  // large as the skill reaches. With a skill radius twice that size the scale is 2.
  warning.SetScale(Content<EnemyContent>().skillRadius / kWarningRadius);
  warning.SetActive(false);

  // These three events carry the skill through its course: the charge ends, the blow lands, the
  // skill is over. An ordinary enemy leaves them without listeners.
  events.endChargeSkill.AddListener(boss, [&boss] { boss.ChargeSkillDone(); });
  events.skillhit.AddListener(boss, [&boss] { boss.SkillHit(); });
  events.endskillhit.AddListener(boss, [&boss] { boss.DoneSkill(); });
}

void BuildProjectile(SceneObject& object) {
  auto& projectile = object.Add<EnemyProjectile>();
  SceneObject& impact = object.AddChild("impact");
  impact.tag = Projectile::kName;
  projectile.box = impact.Add<Collider>(Shape::Box({0.6f, 0.6f}), ColliderKind::Trigger);
  projectile.box->Sense(Projectile::kName);
  // The box starts disabled, so a projectile strikes nothing until its own code enables it.
  projectile.box->SetEnabled(false);
  projectile.spriteRenderer = AddSprite(object, "picture", "Projectiles/axe", {0, 0}, Layer::Air);
  // The spin is put on the picture's object alone, so the shadow and the impact box do not turn
  // with it.
  projectile.rotateObject = projectile.spriteRenderer->Object().Add<RotateObject>();
  projectile.rotateObject->spinSpeed = kAxeSpin;
  projectile.shadow = AddSprite(object, "shadow", "Fx/shadow", {0, 0}, Layer::Ground).Object();
  projectile.shadow->SetScale(0.5f);
}

void BuildSkillRange(SceneObject& object) {
  // The player is safe as soon as the middle of their body has left the circle.
  constexpr float kBodyRadius = 0.4f;
  // A skill radius of 3 gives a trigger of 2.6, while the warning on the ground is still drawn at
  // the full 3.
  const float radius = Content<EnemyContent>().skillRadius - kBodyRadius;
  object.Add<Collider>(Shape::Circle(radius), ColliderKind::Trigger).Sense(PlayerController::kTag);
  object.Add<SkillRange>();
}

}  // namespace

Enemy& BuildEnemy(SceneObject& object, GroupEnemy& group, const std::string& kindName, int level) {
  // `at` throws if the content has no kind of this name.
  const EnemyKind& kind = Content<EnemyContent>().kinds.at(kindName);
  object.tag = Enemy::kTag;
  // Switched off before any part is added, so the puff, which plays on enabling, waits until the
  // enemy is shown.
  object.SetActive(false);
  Enemy& enemy = AddBehaviour(object, kind.behaviour);
  group.enemies.emplace_back(enemy);
  // The name serves as the id, so the object must have its final name by now.
  enemy.id = object.name;
  SetStats(enemy, kind, level);

  enemy.agent = object.Add<NavAgent>();
  enemy.audioSource = object.Add<AudioSource>();
  enemy.spawnPos = object.AddChild("hand", {0, kind.height / 2});
  // The home belongs to the group and not to the enemy, or it would move along with it. Its
  // position is taken from the object, which must therefore already stand in its place.
  enemy.originalSpawn = group.Object().AddChild("home");
  enemy.originalSpawn->SetPosition(object.Position());
  AddEffect(object, "puff").playsOnEnable = true;
  // For the default height of 1.9 the bar hangs at 2.2 and is 1.9 * 68 = 129.2 units wide.
  AddHealthBar(enemy, kind.height + 0.3f, kind.height * kBarWidthPerHeight);
  // The default radius of 0.35 gives a hitbox of 0.6, wider than the body that blocks the way.
  AddHitbox(enemy, kind.radius + kHitboxMargin);
  AddRanges(enemy, kind);

  EnemyAnimEvents& events = AddBody(enemy, kind);
  // Asks for the class that AddBehaviour added, since the boss's parts go into fields of that
  // class.
  if (auto* boss = object.Find<BullAxeBoss>()) {
    EquipBoss(*boss, kind, events);
  } else {
    EquipFighter(enemy, kind);
  }
  return enemy;
}

void AddCombatPools(std::deque<PoolTemplate>& pools) {
  pools.push_back({Projectile::kName, BuildProjectile, 4});
  pools.push_back({SkillRange::kName, BuildSkillRange, 1});
}

// The one string names the child and selects the effect.
ParticleSystem& AddEffect(SceneObject& parent, const std::string& effect, Vec2 offset) {
  return parent.AddChild(effect, offset).Add<ParticleSystem>(effect);
}

// The caller gets the relay without listeners and decides what entering and leaving mean.
TriggerRelay& AddPlayerZone(SceneObject& parent, std::string name, Shape shape) {
  SceneObject& zone = parent.AddChild(std::move(name));
  zone.Add<Collider>(std::move(shape), ColliderKind::Trigger);
  return zone.Add<PlayerRelay>();
}

// The hitbox is a child, so it follows the target and stays separate from the collider that blocks
// movement. It senses objects tagged as projectiles and passes the attacker's attributes on to
// TakeDamage.
void AddHitbox(Enemy& target, float radius) {
  SceneObject& hitbox = target.Object().AddChild("hitbox");
  hitbox.Add<Collider>(Shape::Circle(radius), ColliderKind::Trigger).Sense(Projectile::kName);
  hitbox.Add<TriggerHitbox>().onHit.AddListener(
      target, [&target](const PlayerAttribute& attacker) { target.TakeDamage(attacker); });
}

void AddHealthBar(Enemy& target, float height, float width) {
  SceneObject& canvas = AddWorldCanvas(target.Object(), "health", {0, height}, {width, kBarHeight});
  target.sliderhp = AddBar(canvas, "bar", Placement::Stretched(), "Ui/bar_red");
  // Only the bar is switched off; the canvas that carries it stays on.
  target.sliderhp->Object().SetActive(false);
}

}  // namespace game
