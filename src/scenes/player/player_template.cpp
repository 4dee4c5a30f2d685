/*
 * Builds the player: its body, two animated rigs, the colliders by which the world notices it, its
 * attack range, health and boost controllers. AddPlayer reads the measures from the content file,
 * creates the PlayerController and passes it to helpers that each fill some of its fields. The
 * rigs must come first, because the figures and the riding reach take their shapes from them.
 * Events from rigs, ranges and the hitbox all lead back to methods of the one PlayerController.
 */
#include "combat/enemies/enemy.h"
#include "combat/enemies/projectile.h"
#include "core/flow/game_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/boosts/mount_controller.h"
#include "player/character_skin_controller.h"
#include "player/count_time_heal.h"
#include "player/player_controller.h"
#include "player/player_relays.h"
#include "scenes/player/player_templates.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "world/scenery/show_through_cover.h"

namespace game {
namespace {

/// The measures of the character, in world units from between its feet.
struct PlayerContent {
  static constexpr const char* kAddress = "data/player.json";

  float bodyRadius = 0;
  float hitboxRadius = 0;
  float attackRange = 0;
  Vec2 spawnPos{0, 0};
  Vec2 chestPos{0, 0};
  Vec2 barPos{0, 0};
  Vec2 bubblePos{0, 0};
  std::vector<MountScriptable> mounts;

  // Ties each member to its key in the JSON. A member added above but not listed here would keep
  // its default whatever the data says.
  void Describe(Fields& field) {
    field.Required("bodyRadius", bodyRadius);
    field.Required("hitboxRadius", hitboxRadius);
    field.Required("attackRange", attackRange);
    field.Required("spawnPos", spawnPos);
    field.Required("chestPos", chestPos);
    field.Required("barPos", barPos);
    field.Required("bubblePos", bubblePos);
    field.Required("mounts", mounts);
  }
};

constexpr Vec2 kBarSize{130, 30};
/// The footstep sounds of the left foot and the right.
constexpr int kLeftStep = 0;
constexpr int kRightStep = 2;

// Adds one rig and forwards the events of its animation to the player, so a blow or a harvest
// takes effect at the frame the animation marks and not when the action starts. Both rigs are
// wired alike, so the player's logic need not know which one is playing.
MecanimAnimationController& AddCharacter(PlayerController& player, std::string_view rig,
                                         ParticleSystem& dust) {
  MecanimAnimationController& character = AddRig(player.Object(), std::string(rig), rig);
  auto& events = character.Object().Add<PlayerAnimEvent>();
  events.harvestBig.AddListener(player, [&player] { player.HarvestBig(); });
  events.doneAnimHarvestBig.AddListener(player, [&player] { player.OnDoneAnimHarvest(); });
  events.attackEvent.AddListener(player, [&player] { player.SendDamage(); });
  events.endattack.AddListener(player, [&player] { player.OnDoneAnimAttack(); });

  const auto bindStep = [&](Event<>& event, int step) {
    // `step` is copied because it ends with the call to bindStep; the player and the dust are
    // scene objects that outlive it.
    event.AddListener(player, [&player, &dust, step] {
      player.PlayFootstep(step);
      dust.Play();
    });
  };
  bindStep(events.footstepEvent, kLeftStep);
  bindStep(events.footstepEvent2, kRightStep);
  return character;
}

void AddCharacters(PlayerController& player) {
  // One dust emitter on the player serves both rigs, so it must exist before either is wired.
  auto& dust = player.Object().AddChild("dust").Add<ParticleSystem>("dust");
  dust.layer = Layer::Ground;
  player.animNormal = AddCharacter(player, "hero", dust);
  player.animMount = AddCharacter(player, "hero_mounted", dust);
  player.animMount->Object().SetActive(false);
  // Must be set before AddFigures, which takes its shapes from the rig that `anim` points to.
  player.anim = player.animNormal;
}

Ref<Collider> AddFigure(PlayerController& player, const char* name, const char* tag, bool isArmed) {
  SceneObject& figure = player.Object().AddChild(name);
  figure.tag = tag;
  auto& collider = figure.Add<Collider>(PlayerController::FigureOf(*player.anim, isArmed),
                                        ColliderKind::Trigger);
  // The figure is there to be sensed by others through its tag, and does no sensing of its own.
  collider.SenseNothing();
  return collider;
}

/// What the pads and rings on the ground sense: the figure of the shown rig, so that they act
/// while any of him is drawn over them. The resources sense it with the club or tool that he holds,
/// which is seen to touch what it is drawn over.
void AddFigures(PlayerController& player) {
  player.figure = AddFigure(player, "figure", PlayerController::kFigureTag, false);
  player.armedFigure = AddFigure(player, "armed_figure", PlayerController::kArmedFigureTag, true);
  player.figure->Object().Add<ShowThroughCover>().player = player;
}

/// An ellipse as deep as the body and as long as the mount is drawn at rest, either way it faces.
Shape RideReach(const PlayerController& player, float bodyRadius) {
  const Rect drawn = player.animMount->skeleton->RestBounds();
  // Takes the longer side, so the ellipse stays right when the mount turns round, and never makes
  // it narrower than the body. With drawn bounds from -0.9 to 0.6 and a body radius of 0.4, the
  // half size is 0.9 by 0.4.
  const Vec2 half{std::max({-drawn.min.x, drawn.max.x, bodyRadius}), bodyRadius};
  return Shape::Ellipse(Rect{-half, half});
}

/// What the resources sense: the circle of his body while he walks, and his mount as long as it is
/// drawn while he rides, so that he works what its head or tail touches.
void AddReach(PlayerController& player, float bodyRadius) {
  SceneObject& object = player.Object().AddChild("reach");
  object.tag = PlayerController::kReachTag;
  player.walkReach = Shape::Circle(bodyRadius);
  player.rideReach = RideReach(player, bodyRadius);
  // Starts with the walking shape, as the player starts on foot. Both shapes are kept on the
  // player, so mounting only has to swap them.
  player.reach = object.Add<Collider>(player.walkReach, ColliderKind::Trigger);
  player.reach->SenseNothing();
}

void AddAttackRange(PlayerController& player, float radius, bool isShown) {
  SceneObject& object = player.Object().AddChild("attack_range");
  // Only colliders tagged as enemies count; the relay below turns their coming and going into
  // calls on the player.
  AddTrigger(object, Shape::Circle(radius), Enemy::kTag);
  auto& range = object.Add<PlayerAttRange>();
  range.onEnemyInRange.AddListener(player, [&player](Enemy& enemy) { player.OnEnemyEnter(enemy); });
  range.onEnemyOutRange.AddListener(player, [&player](Enemy& enemy) { player.OnEnemyExit(enemy); });

  SpriteRenderer& circle = AddSprite(object, "circle", "Fx/range", {0, 0}, Layer::Ground);
  // A sprite's size is its full width, so the ring is twice the radius across and its edge matches
  // the trigger: a radius of 3 gives 6 by 6.
  circle.size = Vec2(2 * radius);
  // Hides the ring alone; the trigger works in either case.
  circle.Object().SetActive(isShown);
  player.attrangeCircle = circle.Object();
}

void AddHealth(PlayerController& player, const PlayerContent& content) {
  SceneObject& hitbox = player.Object().AddChild("hitbox");
  // Separate from the body's collider, so the area that can be hit has its own radius and can
  // differ from the one that bumps into things.
  hitbox.Add<Collider>(Shape::Circle(content.hitboxRadius), ColliderKind::Trigger)
      .Sense(Projectile::kName);
  auto& guard = hitbox.Add<TriggerHitbox>();
  guard.side = Faction::Player;
  guard.onHit.AddListener(
      player, [&player](const PlayerAttribute& attacker) { player.TakeDamage(attacker); });

  SceneObject& canvas = AddWorldCanvas(player.Object(), "health", content.barPos, kBarSize);
  player.sliderhp = AddBar(canvas, "bar", Placement::Stretched());
  // The bar starts hidden and is kept in sliderhp, so the player can show it when needed.
  player.sliderhp->Object().SetActive(false);

  auto& heal = player.Object().Add<CountTimeHeal>();
  heal.player = player;
  // Each hpHealedEvent calls DelayEnable again, so the healing timer is driven by the player's own
  // event and not polled.
  player.hpHealedEvent.AddListener(heal, [&heal] { heal.DelayEnable(); });
}

}  // namespace

PlayerController& AddPlayer(SceneObject& scene, GameManager& game, Vec2 start) {
  const auto& content = Content<PlayerContent>();
  SceneObject& object = scene.AddChild("Player", start);
  object.tag = PlayerController::kTag;
  // The body is the one collider here that is not made a trigger, so it is what blocks the player
  // against solid things.
  object.Add<Collider>(Shape::Circle(content.bodyRadius));
  object.Add<AudioListener>();

  auto& player = object.Add<PlayerController>();
  player.rigid = object.Add<RigidBody>();
  player.audioSource = object.Add<AudioSource>();
  // Added to the scene and not to the player, so it stays at the start while the player walks
  // away. The spots below are children of the player and move along.
  player.beginPoint = scene.AddChild("BeginPoint", start);
  player.spawnPos = object.AddChild("spawn", content.spawnPos);
  player.chestPos = object.AddChild("chest_spot", content.chestPos);
  player.bubbleText = AddBubble(object, content.bubblePos);
  object.Add<ShowBubbleNoti>().bubbleText = player.bubbleText;
  AddCharacters(player);
  AddFigures(player);
  AddReach(player, content.bodyRadius);
  // The ring around the player is drawn in the dungeon only, though enemies are tracked in every
  // scene.
  AddAttackRange(player, content.attackRange, game.sceneName == SceneName::Dungeon);
  AddHealth(player, content);

  object.Add<CharacterSkinController>();
  object.Add<BoostAxeController>();
  object.Add<BoostPickaxeController>();
  object.Add<BoostsCytheController>();
  player.mountController = object.Add<MountController>();

  game.mountScriptables = content.mounts;
  // BuildLevel reads this right after the call to point the cameras at the player.
  game.player = player;
  return player;
}

}  // namespace game
