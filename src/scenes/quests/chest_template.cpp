#include "scenes/quests/chest_template.h"

#include "core/ui/ui_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"
#include "quests/chest/chest.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr float kReach = 1;

}  // namespace

void DressChest(Chest& chest) {
  SceneObject& object = chest.Object();
  chest.triggerCollider = object.Add<Collider>(Shape::Circle(kReach), ColliderKind::Trigger);
  chest.triggerCollider->Sense(PlayerController::kTag);
  chest.anim = AddRig(object, "body", "chest");
  chest.anim->Object().Add<TweenScaleAppear>();

  auto& relay = chest.anim->Object().Add<AnimChestEvent>();
  chest.anim->animator->On("Open", relay, [&relay] { relay.Open(); });
  relay.openChest.AddListener(chest, [&chest] { chest.ClaimReward(); });
}

void BuildChest(SceneObject& object) { DressChest(object.Add<Chest>()); }

}  // namespace game
