#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Names pixels that can be drawn; `Graphics` loads them when they first are.
struct Texture {
  /// The atlas page, or "" for pixels that are made at run time.
  std::string name;
  /// In the units of its regions: art pixels for a page.
  Vec2 size{0, 0};
};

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
  const Texture* texture = nullptr;
  Rect area;

  /// The point at shares of the width and height, which count from the *bottom* left.
  Vec2 At(Vec2 share) const {
    return {Lerp(area.min.x, area.max.x, share.x), Lerp(area.max.y, area.min.y, share.y)};
  }
  /// The part between two such points.
  TextureRegion Part(const Rect& shares) const;
};

}  // namespace engine
