#include "world/scenery/show_through_cover.h"

#include "core/flow/game_manager.h"
#include "core/ui/hud_cover.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "player/player_controller.h"
#include "quests/chest/chest.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// Farther off than this, in world units, nothing that stands reaches over his figure.
constexpr float kFarthestCover = 8;

/// Whether a rig under `look` lies in front of the figure, which is `figure` large in the world
/// with its feet at `feet`, and overlaps it.
bool CoversFigure(SceneObject& look, const Rect& figure, float feet) {
  if (!look.IsActive()) return false;
  for (const Skeleton* rig : look.FindAll<Skeleton>()) {
    if (!rig->IsActiveAndEnabled() || rig->layer != Layer::Standing) continue;
    // What is sorted below the feet is drawn after him.
    const bool isInFront = rig->Position().y < feet;
    if (isInFront && rig->Object().World().Apply(rig->RestBounds()).Overlaps(figure)) return true;
  }
  return false;
}

}  // namespace

void ShowThroughCover::LateUpdate() {
  if (!player) return;
  const float through = IsCovered() ? kThroughAlpha : 0;
  for (const Ref<MecanimAnimationController>& rig : {player->animNormal, player->animMount}) {
    if (rig && rig->skeleton) rig->skeleton->throughAlpha = through;
  }
}

bool ShowThroughCover::IsCovered() const {
  if (!player->figure) return false;
  const Rect figure = player->figure->Bounds();
  const float feet = player->Position().y;
  for (const Building* building : World().buildings.All()) {
    const bool isNear = Distance(building->Position(), player->Position()) < kFarthestCover;
    if (isNear && building->buildObj && CoversFigure(*building->buildObj, figure, feet)) {
      return true;
    }
  }
  // A reward chest lands before him, and he stands over it to open it.
  for (const auto& prop : PropContainer().Children()) {
    if (prop->Find<Chest>() && CoversFigure(*prop, figure, feet)) return true;
  }
  const Rect onScreen = Camera::WorldToScreen().Apply(figure);
  for (const WorldCard& card : ShownWorldCards()) {
    // His own bubble and bar float over him by design and hide nothing of him.
    const bool isOwn = card.canvas->Object().FindInParents<PlayerController>() == player.Get();
    if (!isOwn && card.pixels.Overlaps(onScreen)) return true;
  }
  return false;
}

}  // namespace game
