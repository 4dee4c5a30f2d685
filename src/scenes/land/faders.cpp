#include "scenes/land/faders.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "world/buildings/building.h"
#include "world/scenery/renderer_fader.h"

namespace game {
namespace {

/// Anything lower leaves the player's head in view.
constexpr float kLeastHeight = 2.2f;
/// How far inside a drawing's bounds the player's body has to be before it counts as hidden.
constexpr Vec2 kInsetAtFoot{0.75f, 0.9f};
constexpr Vec2 kInsetAtTop{0.75f, 1};

void AddFader(SceneObject& object, SceneObject& look) {
  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<Ref<Skeleton>> skeletons;
  Rect bounds;
  const auto cover = [&](const Drawable& drawing, const Rect& own) {
    const Vec2 offset = drawing.Position() - object.Position();
    bounds = bounds.Including(own.min + offset).Including(own.max + offset);
  };
  for (SpriteRenderer* sprite : look.FindAll<SpriteRenderer>()) {
    if (sprite->layer == Layer::Standing)
      cover(*sprites.emplace_back(sprite), *sprite->LocalBounds());
  }
  // A rig's own bounds leave room for its swings; what hides the player is what it draws.
  for (Skeleton* skeleton : look.FindAll<Skeleton>()) {
    cover(*skeletons.emplace_back(skeleton), skeleton->RestBounds());
  }

  const Rect behind{Vec2(bounds.min.x, 0) + kInsetAtFoot, bounds.max - kInsetAtTop};
  if (bounds.max.y < kLeastHeight || behind.Size().x <= 0) return;
  SceneObject& zone = look.AddChild("fader");
  zone.Add<Collider>(Shape::Box(behind), ColliderKind::Trigger).Sense(PlayerController::kTag);
  auto& fader = zone.Add<RendererFader>();
  fader.RendererToHide = std::move(sprites);
  fader.meshToHide = std::move(skeletons);
}

}  // namespace

void AddFaders(WorldSite& world) {
  const auto& objects = world.objects.Children();
  for (std::size_t i = 0; i < world.map.objects.size(); ++i) {
    SceneObject& object = *objects[i];
    const std::string& type = world.map.objects[i].type;
    if (const auto* building = object.Find<Building>()) {
      AddFader(object, *building->buildObj);
    } else if (type == "decor" || type == "tree" || type == "red_tree" || type == "dungeon_gate") {
      AddFader(object, object);
    }
  }
}

}  // namespace game
