/*
 * Holds the longer parts of the vector, placement and colour arithmetic, with inputs that would
 * divide by zero or fail to parse answered separately.
 */
#include "engine/base/math.h"

#include <charconv>

namespace engine {

Vec2 Normalized(Vec2 v) {
  constexpr float kShortest = 0.00001f;
  const float length = Length(v);
  return length > kShortest ? v / length : Vec2(0, 0);
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
  const float distance = Distance(from, target);
  // From (0, 0) towards (10, 0) with a step of 4 the share is 0.4, giving (4, 0).
  return distance <= maxStep ? target : Lerp(from, target, maxStep / distance);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(Radians(degrees));
  const float sine = std::sin(Radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up each axis's reach: a 4 by 2 rectangle turned by 90 degrees becomes 2
  // wide and 4 high.
  return Rect::Around(Apply(rect.Centre()),
                      {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                       std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{0, 0}, {0, 0}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // The inverse's origin is still zero here, so Apply only turns and scales.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so "#12g456" is refused at the g.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into the colour ff0000 and alpha 128 / 255, about 0.5.
  return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 0xff) / 255) : Hex(value);
}

}  // namespace engine
