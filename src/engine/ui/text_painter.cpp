/*
 * Draws laid-out glyphs as rectangles cut from cached pictures. The constructor picks one picture
 * size, oversampling and scale for the whole text. Draw then passes over the glyphs, outlines
 * first, and DrawCharacter completes the key for each one, has its picture made if needed and
 * places it.
 */
#include "engine/ui/text_painter.h"

#include <bit>
#include <span>

#include "engine/base/service.h"
#include "engine/render/painter.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// Sizes of type, in pixels.
constexpr float kLargestSize = 192;
constexpr unsigned kSmallestScalingSize = 32;
constexpr unsigned kLargestScalingSize = 128;
/// Smaller type is oversampled up to about this size.
constexpr float kSamplingSize = 128;
constexpr int kMostOversampling = 4;
/// What every stroke gains on each side, in ems: the boldest cut is still light beside the art.
constexpr float kWeight = 0.016f;

/// Where each cached picture lies relative to the pen, by the glyph's key.
struct GlyphBoxes : std::unordered_map<std::uint64_t, Rect> {};

bool IsUpright(const Affine& transform) {
  return transform.xAxis.y == 0 && transform.xAxis.x > 0 && transform.xAxis.x == transform.yAxis.y;
}

// A scaling text gets 32, 64 or 128 only: 20 gives 32, 40 gives 64 and 300 gives 128. Other text
// keeps its own size within the limits.
float PictureSize(float screenSize, TextMotion motion) {
  if (motion != TextMotion::Scaling) return std::clamp(screenSize, 1.f, kLargestSize);
  const auto size = Truncate<unsigned>(screenSize);
  return static_cast<float>(
      std::bit_ceil(std::clamp(size, kSmallestScalingSize, kLargestScalingSize)));
}

}  // namespace

TextPainter::TextPainter(Painter& painter, const TextLayout& layout, TextMotion motion)
    : painter_(painter), layout_(layout) {
  const float screenSize = layout.size * painter.PixelsPerUnit();
  const float size = PictureSize(screenSize, motion);
  // Snapping needs a picture pixel to match a screen pixel, so clamped sizes, rotation and uneven
  // scale rule it out.
  snapsToPixels_ =
      motion == TextMotion::Still && size == screenSize && IsUpright(painter.transform);
  // Size 24 would allow 5 samples but is held to 4, giving a picture size of 96; size 192 gives 0,
  // raised to 1.
  spec_.oversampling = std::clamp(Truncate(kSamplingSize / size), 1, kMostOversampling);
  spec_.size = Truncate(std::round(size * static_cast<float>(spec_.oversampling)));
  unitsPerPixel_ = layout.size / size;
}

void TextPainter::Draw(const TextStyle& style, std::size_t count) {
  const auto glyphs = std::span(layout_.glyphs).first(std::min(count, layout_.glyphs.size()));
  const Color fade{.a = style.color.a};
  // All outlines go first, so that none covers the letter before it.
  if (style.outline > 0) {
    for (const PlacedGlyph& glyph : glyphs) {
      DrawCharacter(glyph, style.outline, style.outlineColor * fade);
    }
  }
  for (const PlacedGlyph& glyph : glyphs) {
    DrawCharacter(glyph, 0, glyph.color ? *glyph.color * fade : style.color);
    if (!glyph.icon) continue;
    painter_.DrawStretched(*glyph.icon, layout_.IconRect(*glyph.icon, glyph.pen), 1, fade);
  }
}

void TextPainter::DrawCharacter(const PlacedGlyph& glyph, float outline, Color color) {
  if (glyph.character <= U' ') return;
  GlyphSpec spec = spec_;
  spec.character = glyph.character;
  spec.swell = Truncate(std::round((kWeight + Clamp01(outline)) * static_cast<float>(spec.size)));
  Vec2 pen = glyph.pen;
  if (snapsToPixels_) {
    const Vec2 exact = painter_.transform.Apply(pen);
    // With 4 samples, an x of 10.3 rounds to 10.25, which is pixel 10 with a shift of 1. The pen
    // then moves to the whole pixel, and the shift in the key selects a picture that holds the
    // remainder.
    const auto samples = static_cast<float>(spec.oversampling);
    const float x = std::round(exact.x * samples) / samples;
    const Vec2 pixel{std::floor(x), std::round(exact.y)};
    spec.shift = Truncate(std::round((x - pixel.x) * samples));
    pen += (pixel - exact) * unitsPerPixel_;
  }

  // The box is written when the picture is made and must outlast this call, because later draws of
  // the same key read it from here.
  Rect& box = Service<GlyphBoxes>()[spec.Key()];
  const TextureRegion region = painter_.Cached(spec.Key(), [&spec, &box] {
    GlyphPicture picture = Service<Font>().Rasterise(spec);
    box = picture.box;
    return std::move(picture.bitmap);
  });
  painter_.DrawRect(region, {pen + box.min * unitsPerPixel_, pen + box.max * unitsPerPixel_},
                    color);
}

}  // namespace engine
