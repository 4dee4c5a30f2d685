/*
 * Turns outlines into one of three forms: a circle, a filled polygon or a line of points. Boxes,
 * rounded boxes, ellipses and hulls work out their corners and pass them to `Polygon`; a loop
 * closes its points and passes them to `Chain`. A union keeps its polygons one after the other in
 * a single list.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Shape Shape::Circle(float radius, Vec2 offset) { return {Kind::Circle, {offset}, radius}; }

Shape Shape::Box(Vec2 size, Vec2 offset) { return Box(Rect::Around(offset, size)); }

Shape Shape::Box(const Rect& box) {
  return Polygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

Shape Shape::RoundedBox(const Rect& box, float radius, int cornerPoints) {
  // A radius over half a side would turn `centres` inside out: in a 10 by 4 box, 3 becomes 2.
  radius = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  const Rect centres = box.Grown(-radius);
  std::vector<Vec2> corners;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Vec2 centre{quarter == 0 || quarter == 3 ? centres.max.x : centres.min.x,
                      quarter < 2 ? centres.max.y : centres.min.y};
    for (int point = 0; point < cornerPoints; ++point) {
      // Needs at least two points a corner, or this is 0 / 0. Four give 0, 30, 60 and 90 degrees
      // in the first quarter.
      const float share = static_cast<float>(point) / static_cast<float>(cornerPoints - 1);
      const float angle = kPi / 2 * (static_cast<float>(quarter) + share);
      corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
  }
  return Polygon(std::move(corners));
}

Shape Shape::Ellipse(const Rect& box, int corners, float rise) {
  const Vec2 middle = box.Centre();
  const Vec2 half = box.Size() / 2.f;
  std::vector<Vec2> points;
  for (int corner = 0; corner < corners; ++corner) {
    const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(corners);
    const Vec2 round{std::cos(angle), std::sin(angle)};
    points.push_back(middle + half * round + Vec2{0, round.y > 0 ? rise : 0});
  }
  return Polygon(std::move(points));
}

Shape Shape::Hull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
    // Zero for points in line, so the middle one is dropped, as are duplicates.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
  };
  std::vector<Vec2> outline;
  // The lower side from left to right, then the upper one back.
  for (int pass = 0; pass < 2; ++pass) {
    // Keeps the second pass from taking away points of the first.
    const std::size_t base = outline.size();
    for (const Vec2 point : points) {
      while (outline.size() >= base + 2 &&
             !turnsLeft(outline[outline.size() - 2], outline.back(), point)) {
        outline.pop_back();
      }
      outline.push_back(point);
    }
    // A pass ends on the point with which the next begins. The unit square leaves (0, 0), (1, 0)
    // from the first and (1, 1), (0, 1) from the second.
    outline.pop_back();
    std::ranges::reverse(points);
  }
  return Polygon(std::move(outline));
}

Shape Shape::Polygon(std::vector<Vec2> corners) { return {Kind::Polygon, std::move(corners)}; }

Shape Shape::Union(const std::vector<std::vector<Vec2>>& polygons) {
  Shape shape{Kind::Polygon};
  for (const std::vector<Vec2>& polygon : polygons) {
    if (polygon.size() < 3) continue;
    shape.points.insert(shape.points.end(), polygon.begin(), polygon.end());
    // A triangle and then a square give 3 and 7.
    shape.polygonEnds.push_back(shape.points.size());
  }
  return shape;
}

Shape Shape::Chain(std::vector<Vec2> points) { return {Kind::Chain, std::move(points)}; }

Shape Shape::Loop(std::vector<Vec2> points) {
  if (!points.empty()) points.push_back(points.front());
  return Chain(std::move(points));
}

}  // namespace engine
