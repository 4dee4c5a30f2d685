#pragma once

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Painter;

/// How a text's place on the screen has changed since the frame before.
enum class TextMotion {
  /// Its glyphs are made for their very pixels.
  Still,
  /// They glide between pixels.
  Moving,
  /// They come from one of a few sizes, so that a tween does not fill the cache.
  Scaling,
};

/// Draws laid-out text from cached pictures of its glyphs.
class TextPainter {
 public:
  TextPainter(Painter& painter, const TextLayout& layout, TextMotion motion);

  /// Draws the first `count` glyphs.
  void Draw(const TextStyle& style, std::size_t count);

 private:
  void DrawCharacter(const PlacedGlyph& glyph, float outline, Color color);

  Painter& painter_;
  const TextLayout& layout_;
  bool snapsToPixels_;
  /// What all the glyphs share.
  GlyphSpec spec_;
  /// The size of one pixel of a glyph's picture.
  float unitsPerPixel_;
};

}  // namespace engine
