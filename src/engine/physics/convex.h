#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// A convex piece of a shape, placed in the world. For the physics' own sources only.
class Convex {
 public:
  /// The way out of a piece for a circle that overlaps it.
  struct Push {
    Vec2 direction{0, 0};
    float depth = 0;
  };

  /// Pieces too small to have a direction or an area are left out.
  static std::vector<Convex> Split(const Shape& shape, const Affine& placement);
  static Convex Circle(Vec2 centre, float radius);
  static Convex Segment(Vec2 from, Vec2 to);
  /// `corners` run anticlockwise.
  static Convex Polygon(const std::vector<Vec2>& corners);

  b2AABB Bounds() const;
  bool Overlaps(const Convex& other) const;
  /// Of depth 0 when the circle is clear.
  Push PushOut(Vec2 centre, float radius) const;

 private:
  const b2Shape& AsShape() const;

  std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape> shape_;
};

}  // namespace engine
