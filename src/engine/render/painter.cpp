/*
 * Turns drawing calls in a drawable's own space into quads in screen pixels. Sprites, stretched
 * sprites and rectangles all end in `DrawQuad`, which applies `transform` and `alpha` and passes
 * the corners to `Graphics`. Clips form a stack of screen rectangles; every push or pop also hands
 * the new top to `Graphics`, so the two must be paired.
 */
#include "engine/render/painter.h"

#include <glm/common.hpp>

#include "engine/base/service.h"
#include "engine/render/atlases.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_cache.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Where one axis of a stretched sprite is cut, on the rectangle and as shares of the sprite.
struct Cuts {
  // Four cuts bound three spans: the near border, the middle and the far border.
  std::array<float, 4> places;
  std::array<float, 4> shares;
};

Cuts Cut(float from, float to, float spriteSize, Vec2 borders, float borderScale) {
  const float both = borders.x + borders.y;
  // Borders of 8 and 12 at scale 1 on a length of 10 shrink to a scale of 0.5, so the cuts are 0,
  // 4, 4 and 10 and the middle vanishes. Without borders the division is skipped.
  const float scale = both > 0 ? std::min(borderScale, (to - from) / both) : 0;
  return {{from, from + borders.x * scale, to - borders.y * scale, to},
          {0, borders.x / spriteSize, 1 - borders.y / spriteSize, 1}};
}

std::array<Painter::Vertex, 4> CornersOf(const Rect& rect, Color color) {
  return {{{rect.min, {0, 0}, color},
           {{rect.max.x, rect.min.y}, {1, 0}, color},
           {rect.max, {1, 1}, color},
           {{rect.min.x, rect.max.y}, {0, 1}, color}}};
}

}  // namespace

Rect Painter::VisibleArea() const { return transform.Inverse().Apply(Clip()); }

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color) {
  std::array<Vertex, 4> corners = CornersOf(sprite.trimmed, color);
  // `placement` leads from art pixels to the drawable's space; `DrawQuad` then applies `transform`
  // on top.
  for (Vertex& corner : corners) corner.position = placement.Apply(corner.position);
  DrawQuad(sprite.region, corners);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& rect, float borderScale,
                            Color color) {
  const Vec2 size = sprite.Size();
  if (!sprite.region.texture) return;
  if (!sprite.IsSliced()) {
    // The whole frame covers `rect`, so the trimmed part fills only its share: with a frame from 0
    // to 10 trimmed to 2 to 8, a `rect` from 0 to 100 is filled from 20 to 80.
    const auto place = [&](Vec2 point) {
      return rect.min + (point - sprite.frame.min) / size * rect.Size();
    };
    DrawRect(sprite.region, {place(sprite.trimmed.min), place(sprite.trimmed.max)}, color);
    return;
  }
  const Borders& borders = sprite.borders;
  const Cuts x = Cut(rect.min.x, rect.max.x, size.x, {borders.left, borders.right}, borderScale);
  // The bottom border comes first because y points upwards.
  const Cuts y = Cut(rect.min.y, rect.max.y, size.y, {borders.bottom, borders.top}, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect part{{x.places[column], y.places[row]}, {x.places[column + 1], y.places[row + 1]}};
      // A missing border, or a middle that was squeezed out, leaves a part without area.
      if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
      const Rect shares{{x.shares[column], y.shares[row]},
                        {x.shares[column + 1], y.shares[row + 1]}};
      DrawRect(sprite.region.Part(shares), part, color);
    }
  }
}

void Painter::DrawRect(const TextureRegion& region, const Rect& rect, Color color) {
  DrawQuad(region, CornersOf(rect, color));
}

void Painter::DrawQuad(const TextureRegion& region, const std::array<Vertex, 4>& corners) {
  if (!region.texture) return;
  std::array<Graphics::Corner, 4> placed;
  bool isSeen = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto& [position, share, color] = corners[i];
    placed[i] = {transform.Apply(position), region.At(share), color.WithAlpha(color.a * alpha)};
    // One corner with some alpha is enough to keep the quad, so a fade to nothing is still drawn.
    isSeen |= placed[i].color.a > 0;
  }
  if (isSeen) graphics_.AddQuad(*region.texture, placed);
}

const TextureRegion& Painter::White() { return Service<Atlases>().white; }

void Painter::PushClip(const Rect& rect) {
  const Rect outer = Clip();
  const Rect inner = transform.Apply(rect);
  // The new clip is the overlap with the one before, so the top of the stack already accounts for
  // all the clips below it.
  clips_.push_back({glm::max(outer.min, inner.min), glm::min(outer.max, inner.max)});
  graphics_.SetClip(clips_.back());
}

// There must be a clip to pop. Popping the last one lifts the clip from `Graphics` altogether.
void Painter::PopClip() {
  clips_.pop_back();
  graphics_.SetClip(clips_.empty() ? std::nullopt : std::optional(clips_.back()));
}

Rect Painter::Clip() const { return clips_.empty() ? Rect{{0, 0}, Screen::Size()} : clips_.back(); }

void Painter::SetBlending(bool isBlending) { graphics_.SetBlending(isBlending); }

TextureRegion Painter::Cached(std::uint64_t key, const std::function<Bitmap()>& render) {
  return graphics_.Cache().Get(key, render);
}

TextureRegion Painter::Streamed(const Bitmap& bitmap) { return graphics_.Stream(bitmap); }

}  // namespace engine
