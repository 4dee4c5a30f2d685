#include "engine/physics/shape.h"

#include <utility>

namespace engine {

Shape Shape::Circle(float radius, Vec2 offset) { return {Kind::Circle, {offset}, radius}; }

Shape Shape::Box(Vec2 size, Vec2 offset) { return Box(Rect::Around(offset, size)); }

Shape Shape::Box(const Rect& box) {
  return Polygon({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

Shape Shape::Polygon(std::vector<Vec2> corners) { return {Kind::Polygon, std::move(corners)}; }

Shape Shape::Chain(std::vector<Vec2> points) { return {Kind::Chain, std::move(points)}; }

Shape Shape::Loop(std::vector<Vec2> points) {
  if (!points.empty()) points.push_back(points.front());
  return Chain(std::move(points));
}

}  // namespace engine
