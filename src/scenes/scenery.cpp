#include "scenes/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

/// So few that the ellipse is one piece for the physics, as a circle is.
constexpr int kSolidCorners = 8;

/// What stands in the way: a circle of the radius `solid`, or, with a `depth`, an ellipse as wide
/// as that circle and that deep either way from the foot. Scenery stands on a base no deeper than
/// its shadow, less deep than the player's body is round, so it is solid along its foot alone.
Shape SolidOf(const MapProperties& properties) {
  const float across = properties.Float("solid");
  if (!properties.Has("depth")) return Shape::Circle(across);
  const Vec2 half{across, properties.Float("depth")};
  return Shape::Ellipse(Rect{-half, half}, kSolidCorners);
}

}  // namespace

void BuildDecor(SceneObject& object, const MapObject& placed) {
  const MapProperties& properties = placed.properties;
  const Layer layer = properties.Bool("flat", false) ? Layer::Ground : Layer::Standing;
  auto& renderer = object.Add<SpriteRenderer>(properties.String("sprite"), layer);
  renderer.flipX = properties.Bool("flip", false);
  // Flat scenery lies under the zones and shadows of the same layer.
  if (layer == Layer::Ground) renderer.order = -1;
  if (properties.Has("solid")) object.Add<Collider>(SolidOf(properties));
}

void BuildWall(SceneObject& object, const MapObject& placed) {
  std::vector<Vec2> points = placed.points;
  for (Vec2& point : points) point -= placed.position;
  switch (placed.shape) {
    case MapObject::Shape::Polygon: object.Add<Collider>(Shape::Loop(points)); break;
    case MapObject::Shape::Polyline: object.Add<Collider>(Shape::Chain(points)); break;
    default: object.Add<Collider>(Shape::Box(placed.bounds.Size())); break;
  }
}

}  // namespace game
