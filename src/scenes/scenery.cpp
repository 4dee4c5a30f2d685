#include "scenes/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void BuildDecor(SceneObject& object, const MapObject& placed) {
  const MapProperties& properties = placed.properties;
  const Layer layer = properties.Bool("flat", false) ? Layer::Ground : Layer::Standing;
  auto& renderer = object.Add<SpriteRenderer>(properties.String("sprite"), layer);
  renderer.flipX = properties.Bool("flip", false);
  // Flat scenery lies under the zones and shadows of the same layer.
  if (layer == Layer::Ground) renderer.order = -1;
  if (properties.Has("solid")) object.Add<Collider>(Shape::Circle(properties.Float("solid")));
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
