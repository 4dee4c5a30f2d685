/*
 * Builds what stands in the dungeon's rooms. Torches, breakables and traps are built from objects
 * placed on a room's map, while groups, chests, heal trees and portals are built by the map
 * manager's templates. A builder adds the game component to the given object, hangs looks,
 * colliders and effects on it, and connects zones and animation events to the component's methods.
 * The listeners hold references to components, which belong to the scene's objects.
 */
#include "scenes/dungeon/fixtures.h"

#include "combat/breakables/breakables.h"
#include "combat/dungeon/heal_tree.h"
#include "combat/dungeon/traps.h"
#include "combat/dungeon/world_gate.h"
#include "combat/enemies/group_enemy.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/chest/chest.h"
#include "scenes/combat/enemy_content.h"
#include "scenes/combat/enemy_templates.h"
#include "scenes/dungeon/dungeon_content.h"
#include "scenes/quests/chest_template.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

/// Of the art of a glow.
constexpr float kGlowRadius = 80 / kArtPixelsPerUnit;
constexpr float kTorchLightRadius = 2.8f;
constexpr float kGroupSpacing = 1.1f;
constexpr float kHealRadius = 1.4f;

// The part common to both traps: the zone reports who steps in and out, while the harm itself is
// timed by events of the rig's animation. It must run before those events are added, since they go
// on the object of `trap.anim`, which is set here.
void Arm(Trap& trap, std::string_view rig, Shape area) {
  trap.anim = AddRig(trap.Object(), "look", rig);
  TriggerRelay& zone = AddPlayerZone(trap.Object(), "zone", std::move(area));
  zone.onEnter.AddListener(trap, [&trap](Collider& other) { trap.OnTriggerTrap(other); });
  zone.onExit.AddListener(trap, [&trap](Collider& other) { trap.OnExitTrap(other); });
}

void BuildSpikes(SceneObject& object) {
  auto& trap = object.Add<SpikeTrap>();
  Arm(trap, "dungeon/spike_trap", Shape::Box({0.6f, 0.6f}));
  trap.anim->skeleton->layer = Layer::Ground;
  auto& events = trap.anim->Object().Add<SpikeTrapAnimEvent>();
  // A single hit at the animation's chosen moment, unlike the fire, which has a start and an end.
  events.damageEvent.AddListener(trap, [&trap] { trap.CauseDamage(); });
}

void BuildFirePillar(SceneObject& object) {
  auto& trap = object.Add<FirePillarTrap>();
  Arm(trap, "dungeon/fire_pillar", Shape::Circle(0.25f));
  // Seconds between hits while the fire burns.
  trap.timeDamage = Content<DungeonContent>().burnSeconds;
  trap.fire = object.AddChild("fire");
  // Off until the trap lights it. The embers play whenever the object is switched on, and the
  // light hangs on it too, so both follow this one switch.
  trap.fire->SetActive(false);
  AddEffect(*trap.fire, "embers").playsOnEnable = true;
  AddLightPool(*trap.fire, {0, 0}, kTorchLightRadius);
  auto& events = trap.anim->Object().Add<FireTrapAnimEvent>();
  events.damageEvent.AddListener(trap, [&trap] { trap.StartDamage(); });
  events.endDamageEvent.AddListener(trap, [&trap] { trap.EndDamage(); });
}

}  // namespace

void AddLightPool(SceneObject& parent, Vec2 offset, float radius) {
  SpriteRenderer& light = AddSprite(parent, "light", "Dungeon/glow", offset, Layer::Ground);
  light.color.a = 0.55f;
  // Scales the art so that its half-width becomes `radius`, and flattens it to 0.8 of that to lie
  // on the floor: a radius of 2.8 gives 2.8 across and 2.24 up.
  light.Object().SetScale(Vec2(1, 0.8f) * radius / kGlowRadius);
}

void BuildTorch(SceneObject& object, const MapObject& placed) {
  AddAnimatedSkeleton(object, placed.properties.String("rig"));
  AddLightPool(object, {0, -0.3f}, kTorchLightRadius);
  // The property is optional and its value is the radius; a torch without it gets no collider.
  if (placed.properties.Has("solid")) {
    object.Add<Collider>(Shape::Circle(placed.properties.Float("solid")));
  }
}

void BuildBreakable(SceneObject& object, const MapObject& placed) {
  const std::string sprite = placed.properties.String("sprite");
  // Shares the enemies' tag, so whatever searches by that tag finds it as well.
  object.tag = Enemy::kTag;
  auto& breakable = object.Add<Breakable>();
  breakable.hp = Content<EnemyContent>().breakableHp;
  breakable.block = object.Add<Collider>(Shape::Circle(0.35f));
  SpriteRenderer& picture = AddSprite(object, "look", sprite);
  breakable.spriteObj = picture.Object();
  // The art comes in three states by suffix: plain, "_damaged" and "_broken". The name is captured
  // by value because the local string is gone by the time of a hit.
  breakable.onDamaged.AddListener(picture,
                                  [&picture, sprite] { picture.SetSprite(sprite + "_damaged"); });
  breakable.remains =
      AddSprite(object, "remains", sprite + "_broken", {0, 0}, Layer::Ground).Object();
  breakable.remains->SetActive(false);
  breakable.particleBreak = AddEffect(object, "smash");
  AddHitbox(breakable, 0.5f);
}

void BuildTrap(SceneObject& object, const MapObject& placed) {
  const std::string kind = placed.properties.String("kind");
  if (kind == "spike") return BuildSpikes(object);
  if (kind == "fire") return BuildFirePillar(object);
  // Reached only by a kind that matched neither trap, so a typo in the map is reported.
  placed.properties.Fail("kind", "unknown name " + kind);
}

void BuildGroup(SceneObject& object, const GroupSpec& spec) {
  auto& group = object.Add<GroupEnemy>();
  // Centres the row on the group: three enemies stand at -1.1, 0 and 1.1, two at -0.55 and 0.55.
  float x = -kGroupSpacing * static_cast<float>(spec.enemies.size() - 1) / 2;
  for (const std::string& kind : spec.enemies) {
    Enemy& enemy = BuildEnemy(object.AddChild(kind, {x, 0}), group, kind, spec.level);
    enemy.anim->skeleton->SetSkins({spec.skin});
    x += kGroupSpacing;
  }
}

void BuildRoomChest(SceneObject& object, const ChestData& contents) {
  auto& chest = object.Add<Chest>();
  *chest.chestData = contents;
  DressChest(chest);
}

void BuildHealTree(SceneObject& object) {
  auto& tree = object.Add<HealTree>();
  tree.timeDelay = Content<DungeonContent>().healSeconds;
  tree.anim = AddRig(object, "look", "dungeon/heal_tree");
  tree.healFx = AddEffect(object, "healing");
  // The trunk is a small solid circle; the healing zone below is a separate one, four times as
  // wide.
  object.Add<Collider>(Shape::Circle(0.35f));

  SceneObject& canvas = AddWorldCanvas(object, "count", {0, 3}, {180, 36});
  // The bar starts hidden, though its parts are built and handed to the tree now.
  canvas.SetActive(false);
  AddImage(canvas, "back", Placement::Stretched(), "Ui/bar_back");
  tree.canvasCount = canvas.Add<CanvasCount>();
  tree.canvasCount->fill =
      AddImage(canvas, "fill", Placement::Stretched(Margins::All(6)), "Ui/bar_green");

  TriggerRelay& zone = AddPlayerZone(object, "zone", Shape::Circle(kHealRadius));
  zone.onEnter.AddListener(tree, [&tree](Collider& other) { tree.OnTriggerHeal(other); });
  zone.onExit.AddListener(tree, [&tree](Collider& other) { tree.OnExitHeal(other); });
}

void BuildPortal(SceneObject& object) {
  AddRig(object, "look", "dungeon/portal");
  // Senses the player alone, and lies on the same object as the WorldGate, with no relay in
  // between.
  object.Add<Collider>(Shape::Circle(0.5f), ColliderKind::Trigger).Sense(PlayerController::kTag);
  object.Add<WorldGate>().travelFx = AddEffect(object, "travel");
}

}  // namespace game
