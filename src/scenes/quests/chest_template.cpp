#include "scenes/quests/chest_template.h"

#include "core/ui/ui_effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"
#include "quests/chest/chest.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

/// The chest as drawn at rest, without the twinkles over it, in its object's units.
Shape DrawnChest(const Skeleton& rig) {
  return Shape::Union(rig.RestOutlines({"sparkle", "sparkle2"}));
}

}  // namespace

void DressChest(Chest& chest) {
  SceneObject& object = chest.Object();
  chest.anim = AddRig(object, "body", "chest");
  // The player reaches it as soon as his figure covers it, as a player sees the two.
  chest.triggerCollider =
      object.Add<Collider>(DrawnChest(*chest.anim->skeleton), ColliderKind::Trigger);
  chest.triggerCollider->Sense(PlayerController::kFigureTag);
  chest.anim->Object().Add<TweenScaleAppear>();

  auto& relay = chest.anim->Object().Add<AnimChestEvent>();
  chest.anim->animator->On("Open", relay, [&relay] { relay.Open(); });
  relay.openChest.AddListener(chest, [&chest] { chest.ClaimReward(); });
}

void BuildChest(SceneObject& object) { DressChest(object.Add<Chest>()); }

}  // namespace game
