#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;

/// Pixels in memory: four bytes each (red, green, blue, alpha; not premultiplied), top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Color At(int x, int y) const;
};

/// A rectangle of a texture, measured from the texture's top left corner.
struct TextureRegion {
  Texture* texture = nullptr;
  Rect area;

  /// The part between two shares of the width and height, counted from the *bottom* left.
  TextureRegion Part(const Rect& shares) const;
};

}  // namespace engine
