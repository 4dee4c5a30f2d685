/*
 * Defines the pooled objects for items that fly or drop: icons for the interface, icons in the
 * world, and drops that bounce over a shadow. The templates build on each other, from AddProp
 * through BuildWorldIcon and BuildDrop to BuildPickup, each adding parts to the same object.
 * AddItemPropPools registers one builder per prop type under its name.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/trigger_relay.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"
#include "scenes/player/player_templates.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr Vec2 kOverlayIconSize{96, 96};
constexpr float kWorldIconScale = 0.7f;
/// Wide enough for whatever slides away from a resource at which the player is standing.
constexpr float kPickupRadius = 4.5f;

template <class Prop>
Prop& AddProp(SceneObject& object) {
  Prop& prop = object.Add<Prop>();
  prop.audioSource = object.Add<AudioSource>();
  return prop;
}

template <class Prop>
void BuildOverlayIcon(SceneObject& object) {
  AddProp<Prop>(object).icon = AddIcon(object, "icon", Placement::Centred(kOverlayIconSize));
}

template <class Prop>
Prop& BuildWorldIcon(SceneObject& object) {
  Prop& prop = AddProp<Prop>(object);
  // The renderer gets no sprite here, since the same pooled object can stand for different items.
  prop.iconW = object.AddChild("icon").Add<SpriteRenderer>();
  prop.iconW->layer = Layer::Air;
  prop.iconW->Object().SetScale(kWorldIconScale);
  return prop;
}

/// It bounces over its shadow as it slides.
template <class Drop>
Drop& BuildDrop(SceneObject& object) {
  // The shadow is a separate child on the ground layer, while the icon is in the air layer, so the
  // shadow stays below what bounces.
  AddSprite(object, "shadow", "Fx/shadow", {0, -0.3f}, Layer::Ground).Object().SetScale(0.45f);
  Drop& drop = BuildWorldIcon<Drop>(object);
  object.Add<Animator>("resources/drop");
  return drop;
}

template <class Drop>
void BuildPickup(SceneObject& object) {
  // Binding to the base type makes the compiler reject a Drop that is not a PickupDrop, whose
  // OnTrigger and OnExit are needed below.
  PickupDrop& drop = BuildDrop<Drop>(object);
  SceneObject& zone = object.AddChild("pickup");
  // The zone starts off, so the player, who is often within its 4.5 units already, does not set it
  // off at once. The drop gets it as triggerObj to switch it on.
  zone.SetActive(false);
  TriggerRelay& relay = AddTrigger(zone, Shape::Circle(kPickupRadius), PlayerController::kTag);
  relay.onEnter.AddListener(drop, [&drop](Collider& other) { drop.OnTrigger(other); });
  relay.onExit.AddListener(drop, [&drop](Collider& other) { drop.OnExit(other); });
  drop.triggerObj = zone;
}

}  // namespace

// Appending to a deque leaves references to the templates already in it valid.
void AddItemPropPools(std::deque<PoolTemplate>& pools) {
  pools.push_back({"ItemProp", BuildOverlayIcon<ItemProp>, 0});
  pools.push_back({"ItemPropUI", BuildOverlayIcon<ItemPropUI>, 10});
  pools.push_back({"ItemPropWorld", BuildWorldIcon<ItemPropWorld>, 10});
  pools.push_back({"ItemPropMineral", BuildPickup<ItemPropMineral>, 16});
  pools.push_back({"ItemPropCurrency", BuildPickup<ItemPropCurrency>, 0});
  pools.push_back({"ItemPropPhysics", BuildDrop<ItemPropPhysics>, 10});
}

}  // namespace game
