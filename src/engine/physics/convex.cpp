/*
 * Shapes are cut into convex pieces that Box2D can hold, and the pieces then answer for their
 * bounds, their overlaps and the way out of them. `Split` moves the points into the world first
 * and then goes by the kind of shape: chains become segments, convex polygons are fanned, and
 * other polygons lose ears until the rest fits one piece. As the pieces carry world coordinates,
 * Box2D is given the identity transform throughout.
 */
#include "engine/physics/convex.h"

#include <box2d/b2_collision.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kMinLength = 1e-3f;
// Compared with `Turn`, which is twice the area of the corner's triangle.
constexpr float kMinArea = 1e-6f;

/// Pieces are kept in the world's space.
const b2Transform kUnmoved({0, 0}, b2Rot(0));

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return b2Cross(ToBox2D(b - a), ToBox2D(c - b)); }

std::vector<Vec2> Corner(const std::vector<Vec2>& polygon, std::size_t i) {
  const std::size_t count = polygon.size();
  // Adding `count` first keeps the unsigned index from wrapping: of 5 points, corner 0 takes 4, 0
  // and 1.
  return {polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
}

float Turn(const std::vector<Vec2>& corner) { return Turn(corner[0], corner[1], corner[2]); }

bool FitsOnePiece(const std::vector<Vec2>& polygon) {
  if (polygon.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (Turn(Corner(polygon, i)) < kMinArea) return false;
  }
  return true;
}

bool IsConvex(const std::vector<Vec2>& polygon) {
  if (polygon.size() < 3) return false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (Turn(Corner(polygon, i)) < kMinArea) return false;
  }
  return true;
}

/// Fans a convex polygon, turning left, out from its first corner into as few pieces as Box2D
/// takes: cutting ears off it one by one would leave a triangle for each corner.
std::vector<Convex> SplitConvex(const std::vector<Vec2>& polygon) {
  // A piece spends one vertex on the fan's first corner and one on the corner shared with the
  // piece before. With a limit of 8 the step is 6, and 12 corners give two pieces: 0 with 1 to 7,
  // and 0 with 7 to 11.
  constexpr std::size_t kStep = b2_maxPolygonVertices - 2;
  std::vector<Convex> pieces;
  for (std::size_t from = 1; from + 1 < polygon.size(); from += kStep) {
    const std::size_t to = std::min(from + kStep, polygon.size() - 1);
    std::vector<Vec2> piece{polygon.front()};
    piece.insert(piece.end(), polygon.begin() + static_cast<std::ptrdiff_t>(from),
                 polygon.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    pieces.push_back(Convex::Polygon(piece));
  }
  return pieces;
}

/// Whether the corner can be cut off without taking another with it.
bool IsEar(const std::vector<Vec2>& polygon, const std::vector<Vec2>& corner) {
  // A nearly straight corner may go at once: it holds no area worth a piece.
  if (std::abs(Turn(corner)) < kMinArea) return true;
  return Turn(corner) > 0 && std::none_of(polygon.begin(), polygon.end(), [&](Vec2 point) {
           return !std::count(corner.begin(), corner.end(), point) &&
                  Turn(corner[0], corner[1], point) >= 0 &&
                  Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
         });
}

std::vector<Convex> SplitPolygon(std::vector<Vec2> polygon) {
  float area = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  }
  // The sum is twice the signed area, negative for a clockwise outline: the square (0,0), (0,1),
  // (1,1), (1,0) gives -2 and is reversed, since the tests below expect left turns.
  if (area < 0) std::reverse(polygon.begin(), polygon.end());

  if (IsConvex(polygon)) return SplitConvex(polygon);
  std::vector<Convex> pieces;
  while (polygon.size() >= 3 && !FitsOnePiece(polygon)) {
    // When no corner passes as an ear, the search stops at the last one, which is cut off all the
    // same, so each round removes a corner and the loop ends. Only a corner that turns left by
    // enough leaves a piece.
    std::size_t ear = 0;
    while (ear + 1 < polygon.size() && !IsEar(polygon, Corner(polygon, ear))) ++ear;
    const std::vector<Vec2> corner = Corner(polygon, ear);
    if (Turn(corner) >= kMinArea) pieces.push_back(Convex::Polygon(corner));
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (polygon.size() >= 3) pieces.push_back(Convex::Polygon(polygon));
  return pieces;
}

std::vector<Convex> SplitChain(const std::vector<Vec2>& points) {
  std::vector<Convex> pieces;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (Distance(points[i - 1], points[i]) < kMinLength) continue;
    pieces.push_back(Convex::Segment(points[i - 1], points[i]));
  }
  return pieces;
}

}  // namespace

std::vector<Convex> Convex::Split(const Shape& shape, const Affine& placement) {
  std::vector<Vec2> points = shape.points;
  for (Vec2& point : points) point = placement.Apply(point);
  if (shape.kind == Shape::Kind::Polygon && !shape.polygonEnds.empty()) {
    std::vector<Convex> pieces;
    std::size_t begin = 0;
    // Each end is an index into `points`, one past its outline: ends of 4 and 7 mean corners 0 to
    // 3 and 4 to 6.
    for (const std::size_t end : shape.polygonEnds) {
      const auto first = points.begin() + static_cast<std::ptrdiff_t>(begin);
      std::vector<Convex> split =
          SplitPolygon({first, points.begin() + static_cast<std::ptrdiff_t>(end)});
      pieces.insert(pieces.end(), split.begin(), split.end());
      begin = end;
    }
    return pieces;
  }
  if (shape.kind == Shape::Kind::Polygon) return SplitPolygon(std::move(points));
  if (shape.kind == Shape::Kind::Chain) return SplitChain(points);
  const float radius = shape.RadiusAt(placement);
  if (radius < kMinLength) return {};
  return {Circle(points.front(), radius)};
}

Convex Convex::Circle(Vec2 centre, float radius) {
  Convex piece;
  auto& circle = piece.shape_.emplace<b2CircleShape>();
  circle.m_p = ToBox2D(centre);
  circle.m_radius = radius;
  return piece;
}

Convex Convex::Segment(Vec2 from, Vec2 to) {
  Convex piece;
  auto& edge = piece.shape_.emplace<b2EdgeShape>();
  edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
  // Replaces the thin skin that Box2D gives edges by default, which would make them touch early.
  edge.m_radius = 0;
  return piece;
}

Convex Convex::Polygon(const std::vector<Vec2>& corners) {
  // Filled in by hand: `b2PolygonShape::Set` aborts on the slivers of an object that scales up.
  Convex piece;
  auto& polygon = piece.shape_.emplace<b2PolygonShape>();
  polygon.m_radius = 0;
  polygon.m_count = static_cast<int>(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The normal is the side turned right, which is outward only for anticlockwise corners: a
    // bottom side (1,0) gives (0,-1). No side may have zero length, and the corners must fit
    // Box2D's fixed arrays.
    const Vec2 side = corners[(i + 1) % corners.size()] - corners[i];
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    polygon.m_normals[i] = ToBox2D(Vec2(side.y, -side.x) / Length(side));
  }
  return piece;
}

b2AABB Convex::Bounds() const {
  b2AABB bounds;
  AsShape().ComputeAABB(&bounds, kUnmoved, 0);
  return bounds;
}

bool Convex::Overlaps(const Convex& other) const {
  return b2TestOverlap(&AsShape(), 0, &other.AsShape(), 0, kUnmoved, kUnmoved);
}

Convex::Push Convex::PushOut(Vec2 centre, float radius) const {
  b2CircleShape body;
  body.m_p = ToBox2D(centre);
  body.m_radius = radius;
  b2Manifold manifold;
  if (const auto* circle = std::get_if<b2CircleShape>(&shape_)) {
    b2CollideCircles(&manifold, circle, kUnmoved, &body, kUnmoved);
  } else if (const auto* edge = std::get_if<b2EdgeShape>(&shape_)) {
    b2CollideEdgeAndCircle(&manifold, edge, kUnmoved, &body, kUnmoved);
  } else {
    b2CollidePolygonAndCircle(&manifold, &std::get<b2PolygonShape>(shape_), kUnmoved, &body,
                              kUnmoved);
  }
  // Without a contact point `Initialize` would leave the normal and separations unset.
  if (manifold.pointCount == 0) return {};
  b2WorldManifold contact;
  contact.Initialize(&manifold, kUnmoved, AsShape().m_radius, kUnmoved, radius);
  // The normal leads from the piece to the circle because the piece is passed first. For circles
  // of radius 1 at (0,0) and (1.5,0) the separation is -0.5, so the push is (1,0) with depth 0.5.
  return {{contact.normal.x, contact.normal.y}, std::max(0.f, -contact.separations[0])};
}

const b2Shape& Convex::AsShape() const {
  // Returns a pointer because the lambda's deduced type would drop a reference and try to copy the
  // abstract `b2Shape`.
  return *std::visit([](const b2Shape& shape) { return &shape; }, shape_);
}

}  // namespace engine
