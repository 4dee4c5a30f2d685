/*
 * Draws bands as strips of plain white quads, tinted by their corner colours. Both renderers turn
 * their points into a list in the object's space and hand it to the same function. The trail
 * gathers world positions in `LateUpdate` and works out their fading only when it is drawn.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kShortestStep = 0.02f;

struct BandPoint {
  Vec2 position;
  float width;
  Color color;
};

/// From the middle of the band to its left edge, square to the mean of the two stretches that meet.
Vec2 ToEdge(const std::vector<BandPoint>& band, std::size_t index) {
  const Vec2 here = band[index].position;
  const Vec2 before = band[index == 0 ? 0 : index - 1].position;
  const Vec2 after = band[std::min(index + 1, band.size() - 1)].position;
  const Vec2 along = Normalized(Normalized(here - before) + Normalized(after - here));
  // A band of width 2 that runs along +x gets (0, 1) here.
  return Vec2(-along.y, along.x) * band[index].width / 2.f;
}

void DrawBand(Painter& painter, const std::vector<BandPoint>& band) {
  const auto corner = [&band](std::size_t index, float side) {
    return Painter::Vertex{.position = band[index].position + ToEdge(band, index) * side,
                           .color = band[index].color};
  };
  // Each quad joins a point to the one before it, so fewer than two points draw nothing.
  for (std::size_t i = 1; i < band.size(); ++i) {
    painter.DrawQuad(Painter::White(),
                     {corner(i - 1, 1), corner(i - 1, -1), corner(i, -1), corner(i, 1)});
  }
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
  std::vector<BandPoint> band;
  band.reserve(points.size());
  for (const Vec2 point : points) band.push_back({point, width, color});
  DrawBand(painter, band);
}

void TrailRenderer::Draw(Painter& painter) {
  // Marks are kept in world space so that they stay behind when the object moves, but the painter
  // expects the object's own space.
  const Affine toLocal = Object().World().Inverse();
  std::vector<BandPoint> band;
  band.reserve(marks_.size());
  for (const Mark& mark : marks_) {
    // With `seconds` at 0.25, a mark 0.1 seconds old has 0.6 left, which scales both its width and
    // its alpha.
    const float left = Clamp01(1 - static_cast<float>(Time::Elapsed() - mark.time) / seconds);
    band.push_back({toLocal.Apply(mark.position), width * left, color.WithAlpha(color.a * left)});
  }
  DrawBand(painter, band);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Elapsed();
  while (!marks_.empty() && now - marks_.front().time > seconds) marks_.pop_front();
  // A mark is set only after enough movement, so an object at rest does not pile them up.
  if (marks_.empty() || Distance(marks_.back().position, Position()) >= kShortestStep) {
    marks_.push_back({Position(), now});
  }
}

}  // namespace engine
