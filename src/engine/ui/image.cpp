/*
 * Draws a run-time picture, a sprite or a plain colour into the widget's rectangle. Drawing first
 * rejects what would not show, then picks the source, fits an area to the mode and hands it to one
 * routine for tiles, a whole sprite, a sector or a partial bar. Tiles and clipped bars reuse the
 * whole-sprite routine, so borders and pattern scale act alike in them.
 */
#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The edge of a square around the origin, clockwise from the top, in eighths of a turn.
Vec2 PointOnSquare(float eighths) {
  // Dividing by the larger component pushes the direction out to the square: one eighth gives
  // about (0.71, 0.71), which becomes the corner (1, 1).
  const float angle = eighths * kPi / 4;
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Image::Image(std::string_view spriteName, ImageMode imageMode) : mode(imageMode) {
  SetSprite(spriteName);
}

void Image::SetSprite(std::string_view name) {
  sprite = name.empty() ? nullptr : &Sprites::Get(name);
}

void Image::SetNativeSize() {
  if (sprite) Frame().SetSize(sprite->Size() * kUiUnitsPerArtPixel);
}

void Image::Draw(Painter& painter) {
  // The negated comparison also turns away a fill that is not a number.
  if (!(fillAmount > 0) || color.a <= 0) return;
  if (picture) {
    const Rect area = AreaFor({picture->width, picture->height});
    return painter.DrawRect(painter.Streamed(*picture), area, color);
  }
  if (!sprite) return painter.FillRect(FilledPart(Frame().LocalRect()), color);
  // The fitting and the sector both divide by this size.
  if (SqrLength(sprite->Size()) == 0) return;

  const Rect area = AreaFor(sprite->Size());
  if (mode == ImageMode::Tiled) return DrawTiles(painter, area);
  if (fillAmount >= 1) return DrawWhole(painter, area);
  if (fillMethod == FillMethod::Radial) return DrawSector(painter, area);
  DrawFilled(painter, area);
}

Rect Image::AreaFor(Vec2 size) const {
  const Rect rect = Frame().LocalRect();
  if (mode != ImageMode::KeepAspect) return rect;
  const Vec2 scale = rect.Size() / size;
  return Rect::Around(rect.Centre(), size * std::min(scale.x, scale.y));
}

Rect Image::FilledPart(const Rect& area) const {
  const float share = Clamp01(fillAmount);
  const Vec2 shares = fillMethod == FillMethod::Vertical ? Vec2(1, share) : Vec2(share, 1);
  return {area.min, area.min + area.Size() * shares};
}

void Image::DrawWhole(Painter& painter, const Rect& area) const {
  painter.DrawStretched(*sprite, area, kUiUnitsPerArtPixel * patternScale, color);
}

void Image::DrawFilled(Painter& painter, const Rect& area) const {
  if (sprite->IsSliced()) return DrawBar(painter, FilledPart(area));
  painter.PushClip(FilledPart(area));
  DrawWhole(painter, area);
  painter.PopClip();
}

void Image::DrawBar(Painter& painter, const Rect& part) const {
  const Borders& borders = sprite->borders;
  const int along = fillMethod == FillMethod::Vertical ? 1 : 0;
  const Vec2 ends{borders.left + borders.right, borders.top + borders.bottom};
  // With ends of 40 and a scale of 2, the borders need 80 units; a part 20 long shrinks thickness
  // and borders to a quarter.
  const float borderScale = kUiUnitsPerArtPixel * patternScale;
  // A bar too short for its two round ends becomes a bead, which stays inside its track.
  const float shrink =
      ends[along] > 0 ? Clamp01(part.Size()[along] / (ends[along] * borderScale)) : 1;
  Vec2 size = part.Size();
  size[1 - along] *= shrink;
  painter.DrawStretched(*sprite, Rect::Around(part.Centre(), size), borderScale * shrink, color);
}

void Image::DrawTiles(Painter& painter, const Rect& area) const {
  const Vec2 tile = sprite->Size() * kUiUnitsPerArtPixel * patternScale;
  if (tile.x <= 0 || tile.y <= 0) return;
  // The first tile starts at or before the area's corner, also for negative offsets. For a width
  // of 100, tiles of 40 and an offset of 0.25 it starts at -10, and three tiles reach 110; the
  // clip cuts the overhang.
  const Vec2 first = area.min - glm::fract(tileOffset) * tile;
  const Vec2 counts = glm::ceil((area.max - first) / tile);
  painter.PushClip(FilledPart(area));
  for (int row = 0; row < Truncate(counts.y); ++row) {
    for (int column = 0; column < Truncate(counts.x); ++column) {
      const Vec2 corner = first + Vec2(column, row) * tile;
      DrawWhole(painter, {corner, corner + tile});
    }
  }
  painter.PopClip();
}

void Image::DrawSector(Painter& painter, const Rect& area) const {
  const Vec2 scale = area.Size() / sprite->Size();
  const auto vertex = [&](Vec2 onSquare) {
    const Vec2 share = (onSquare + 1.f) / 2.f;
    // The region holds the trimmed part, so positions are measured from the untrimmed frame to
    // keep the margins.
    const Vec2 inSprite = sprite->trimmed.min + sprite->trimmed.Size() * share;
    return Painter::Vertex{area.min + (inSprite - sprite->frame.min) * scale, share, color};
  };
  const float eighths = fillAmount * 8;
  for (float from = 0; from < eighths; ++from) {
    // Stepping by eighths puts a vertex on every corner passed, which a longer step would cut off.
    // A fill of 0.3 is 2.4 eighths: two full steps and one of 0.4. Repeating the end makes each
    // quad a triangle.
    const Painter::Vertex end = vertex(PointOnSquare(std::min(from + 1, eighths)));
    painter.DrawQuad(sprite->region, {vertex({0, 0}), vertex(PointOnSquare(from)), end, end});
  }
}

}  // namespace engine
