#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// The outline of a collider, in its object's units.
struct Shape {
  enum class Kind { Circle, Polygon, Chain };

  static Shape Circle(float radius, Vec2 offset = {0, 0});
  static Shape Box(Vec2 size, Vec2 offset = {0, 0});
  static Shape Box(const Rect& box);
  /// The box with its corners rounded off by `radius`, each by `cornerPoints` points.
  static Shape RoundedBox(const Rect& box, float radius, int cornerPoints = 4);
  /// The ellipse that fills `box`, as a polygon of `corners` corners. Its back half, where y is
  /// larger, may stand `rise` farther back, joined to the front half by straight sides.
  static Shape Ellipse(const Rect& box, int corners = 24, float rise = 0);
  /// The smallest convex outline round `points`.
  static Shape Hull(std::vector<Vec2> points);
  /// Filled. It may be concave and run either way round, but must not cross itself.
  static Shape Polygon(std::vector<Vec2> corners);
  /// The polygons together, which may overlap: the parts of a figure.
  static Shape Union(const std::vector<std::vector<Vec2>>& polygons);
  /// A line that blocks from both sides.
  static Shape Chain(std::vector<Vec2> points);
  /// A closed chain, which is hollow: a shore, the walls of a room.
  static Shape Loop(std::vector<Vec2> points);

  /// A circle stays round: it takes the larger of the two scales.
  float RadiusAt(const Affine& placement) const {
    return radius * std::max(Length(placement.xAxis), Length(placement.yAxis));
  }

  Kind kind = Kind::Circle;
  /// A circle has one, its centre.
  std::vector<Vec2> points;
  float radius = 0;
  /// Of a union, where each polygon's corners end in `points`; empty for a single polygon.
  std::vector<std::size_t> polygonEnds;
};

}  // namespace engine
