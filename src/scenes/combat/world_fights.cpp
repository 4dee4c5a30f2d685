/*
 * Builds what can be fought or entered in the open world: the gate and the cage that quests have
 * the player break, the practice dummy, the entrance to the dungeon and the camp of raiders. Gate
 * and cage share DressObstacle, which sets hit points, colliders, effects and quest listeners, and
 * must run before the pictures are added, as it creates the child that holds them. The raiders are
 * put together from objects already placed in the map, so AddRaiders runs after those exist.
 */
#include "scenes/combat/world_fights.h"

#include "combat/breakables/breakables.h"
#include "combat/dungeon_windows/dungeon_panels.h"
#include "combat/enemies/enemy_parts.h"
#include "combat/enemies/group_enemy.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"
#include "scenes/combat/enemy_content.h"
#include "scenes/combat/enemy_templates.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr float kObstacleBarWidth = 200;

/// Shows the picture's damaged form from half of the hit points on.
void ShowWear(QuestObstacle& obstacle, SpriteRenderer& picture, std::string damaged) {
  obstacle.onDamaged.AddListener(picture, [&obstacle, &picture, damaged] {
    // Half counts as damaged: with 100 hit points the picture changes at 50. Later hits only set
    // the same picture again.
    if (obstacle.hp <= obstacle.stat.hp / 2) picture.SetSprite(damaged);
  });
}

/// The remains lie beside the object, which is switched off when its quest is over.
void DressObstacle(QuestObstacle& obstacle, const ObstacleSpec& spec, const Shape& footprint,
                   std::string_view remains) {
  SceneObject& object = obstacle.Object();
  object.tag = Enemy::kTag;
  // The current and the full hit points start equal. ShowWear compares the two, so both have to be
  // set.
  obstacle.hp = obstacle.stat.hp = spec.hp;
  // Two colliders share one footprint: this one bars the way, while the trigger notices hits and
  // starts disabled. They sit on different objects and can be switched separately.
  obstacle.block = object.AddChild("block").Add<Collider>(footprint);
  obstacle.triggerCollider = object.Add<Collider>(footprint, ColliderKind::Trigger);
  obstacle.triggerCollider->SetEnabled(false);

  obstacle.spriteObj = object.AddChild("look");
  obstacle.animShake = obstacle.spriteObj->Add<Animator>("enemies/obstacle");
  // Added to the object's parent, so that switching the object off leaves the remains in view. The
  // object must therefore have a parent, and its local position puts both in the same spot.
  obstacle.remains =
      AddSprite(*object.Parent(), object.name + "_remains", remains, object.LocalPosition())
          .Object();
  obstacle.remains->SetActive(false);
  obstacle.particleHit = AddEffect(object, "splinters");
  obstacle.particleBreak = AddEffect(object, "smash_big");
  AddHealthBar(obstacle, 2.7f, kObstacleBarWidth);

  obstacle.checkQuest = AddQuestReport(object, spec.quest);
  // Until the quest is reached the obstacle is not set up. The listener for its completion hangs
  // on the component that OnQuestReached returns.
  OnQuestReached(object, spec.quest, [&obstacle] {
    obstacle.SetupTut();
  }).onSetupComplete.AddListener(obstacle, [&obstacle] { obstacle.SetupTutDone(); });
}

}  // namespace

void BuildOpeningGate(SceneObject& object, const MapObject& /*placed*/) {
  auto& gate = object.Add<BreakableGate>();
  DressObstacle(gate, Content<EnemyContent>().gate, Shape::Box({3, 0.6f}), "Props/gate_broken");
  // The doors are a child of `spriteObj`, which DressObstacle has just made.
  ShowWear(gate, AddSprite(*gate.spriteObj, "doors", "Props/gate"), "Props/gate_damaged");
}

void BuildCage(SceneObject& object, const MapObject& /*placed*/) {
  auto& cage = object.Add<Cage>();
  DressObstacle(cage, Content<EnemyContent>().cage, Shape::Box({2, 1}, {0, 0.2f}),
                "Props/cage_broken");
  // The cage's remains lie on the ground layer, whereas those of the gate keep the layer they were
  // made with.
  cage.remains->Get<SpriteRenderer>().layer = Layer::Ground;
  ShowWear(cage, AddSprite(*cage.spriteObj, "front", "Props/cage_front"),
           "Props/cage_front_damaged");
  // The prisoner stands between the front and the back.
  constexpr Vec2 kDepth{0, 0.5f};
  // The child is moved by kDepth and its picture back by the same amount, so the back is drawn
  // where it belongs but sorted 0.5 further up.
  SceneObject& rear = cage.spriteObj->AddChild("rear", kDepth);
  rear.Add<SortingGroup>();
  AddSprite(rear, "back", "Props/cage_back", -kDepth);
}

// The dummy takes hits like an enemy, with the same tag and a hitbox, but gets neither a health
// bar nor a quest.
void BuildDummy(SceneObject& object, const MapObject& /*placed*/) {
  object.tag = Enemy::kTag;
  auto& dummy = object.Add<ScareCrow>();
  dummy.block = object.Add<Collider>(Shape::Circle(0.35f));
  dummy.shakeObj = AddSprite(object, "look", "Props/dummy").Object().Add<ShakeObj>();
  dummy.hitFx = AddEffect(object, "hit");
  AddHitbox(dummy, 0.6f);
}

void BuildDungeonGate(SceneObject& object, const MapObject& /*placed*/) {
  auto& gate = object.Add<DungeonGate>();
  gate.anim = AddRig(object, "look", "buildings/dungeon_gate");
  // The solid box is centred above the object's origin and the threshold below it, so the player
  // reaches the threshold without being stopped by the gate.
  object.Add<Collider>(Shape::Box({3.4f, 1.2f}, {0, 0.6f}));
  // The player steps in as his figure covers the guide's ring drawn in the doorway.
  TriggerRelay& threshold = AddTrigger(object.AddChild("threshold", {0, -0.65f}),
                                       GuideRingOutline(), PlayerController::kFigureTag);
  threshold.onEnter.AddListener(gate, [&gate](Collider&) { gate.MoveToDungeon(); });
  threshold.onExit.AddListener(gate, [&gate](Collider&) { gate.MoveOutDungeon(); });
}

void AddRaiders(WorldSite& world) {
  const RaiderSpec& spec = Content<EnemyContent>().raiders;
  // The group stands at the camp's centre, but each raider keeps its own place in the map, which
  // BuildEnemy records as its home.
  SceneObject& object = world.objects.AddChild("raiders", world.Placed("camp_centre").position);
  auto& group = object.Add<GroupEnemy>();
  for (const MapObject* placed : world.Where("type", "raider")) {
    Enemy& raider = BuildEnemy(world.Object(placed->name), group, spec.kind, spec.level);
    raider.isTut = true;
    // Each raider carries its own counter for the one quest they share.
    raider.checkQuest = AddQuestCount(raider.Object(), spec.quest);
    // The camp fights as one: a raider farther up comes as soon as another sets off.
    raider.onChase.AddListener(group,
                               [&group](PlayerController& player) { group.HuntAll(player); });
  }
  // The quest acts on the group as a whole: reaching it sets the fight up, and completing it ends
  // that.
  OnQuestReached(object, spec.quest, [&group] {
    group.SetupTut();
  }).onSetupComplete.AddListener(group, [&group] { group.SetupTutDone(); });
}

}  // namespace game
