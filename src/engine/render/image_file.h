#pragma once

#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// Whether every graphics driver takes a picture of this many pixels.
constexpr bool IsDrawableSize(int width, int height) {
  constexpr int kLongestSide = 4096;
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

/// Decodes the bytes of a PNG, JPEG, WebP or GIF file. None when they are anything else, damaged,
/// or a picture too large to draw.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

}  // namespace engine
