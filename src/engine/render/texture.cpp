/*
 * Reads single colours from bitmaps and cuts parts out of texture regions.
 */
#include "engine/render/texture.h"

namespace engine {

Color Bitmap::At(int x, int y) const {
  const auto channel = [&](int index) {
    return static_cast<float>(pixels.at((y * width + x) * kChannels + index)) / UINT8_MAX;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

TextureRegion TextureRegion::Part(const Rect& shares) const {
  // `At` turns y over, so `max.y` gives the area's upper, smaller y.
  return {texture, {At({shares.min.x, shares.max.y}), At({shares.max.x, shares.min.y})}};
}

}  // namespace engine
