#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// How a glyph is to be rasterised. It is drawn `oversampling` times too large and then averaged
/// down, so sizes and positions come in fractions of a pixel; the numbers count in those fractions.
struct GlyphSpec {
  char32_t character = 0;
  int oversampling = 1;
  int size = 0;
  /// How much the letter grows on every side.
  int swell = 0;
  /// How far the pen is to the right of a pixel's edge.
  int shift = 0;

  std::uint64_t Key() const;
};

struct GlyphPicture {
  /// White, with the coverage as alpha.
  Bitmap bitmap;
  /// Where the bitmap lies, in pixels from the pen on the baseline.
  Rect box;
};

/// The typeface of the interface, with a fallback for the characters that it lacks. Measures are in
/// ems, that is, shares of the size of the type; they need no display and hold at every size.
class Font {
 public:
  static constexpr float kCapHeight = 0.7f;

  Font();
  ~Font();

  float Advance(char32_t character);
  /// What to add to the advance of `left` when `right` follows.
  float Kerning(char32_t left, char32_t right);
  GlyphPicture Rasterise(const GlyphSpec& spec);

 private:
  class Face;
  Face& FaceFor(char32_t character);

  std::unique_ptr<Face> main_;
  std::unique_ptr<Face> fallback_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
