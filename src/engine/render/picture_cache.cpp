/*
 * Packs small pictures into the spare part of an atlas page, from left to right in rows, and
 * remembers their regions by key. `Get` renders only what is not kept, `Store` adds an edge and
 * uploads, and `Reserve` finds the place. When the rows reach the bottom, all regions are
 * forgotten together, so a region is only sure to show its picture until the next `Get`.
 */
#include "engine/render/picture_cache.h"

#include <stdexcept>

#include "engine/base/service.h"
#include "engine/render/atlases.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

/// The picture within a transparent edge of its own colours, for filtering to fade into.
Bitmap WithEdge(const Bitmap& bitmap) {
  Bitmap edged{bitmap.width + 2, bitmap.height + 2};
  for (int y = -1; y <= bitmap.height; ++y) {
    for (int x = -1; x <= bitmap.width; ++x) {
      const int column = std::clamp(x, 0, bitmap.width - 1);
      const int row = std::clamp(y, 0, bitmap.height - 1);
      const int offset = (row * bitmap.width + column) * Bitmap::kChannels;
      const std::uint8_t* pixel = &bitmap.pixels[offset];
      edged.pixels.insert(edged.pixels.end(), pixel, pixel + Bitmap::kChannels);
      // The last byte of a pixel is its alpha. A picture of 1 by 1 becomes 3 by 3, with eight
      // transparent copies around it.
      if (column != x || row != y) edged.pixels.back() = 0;
    }
  }
  return edged;
}

}  // namespace

PictureCache::PictureCache(Graphics& graphics) : graphics_(graphics) {
  const TextureRegion& spare = Service<Atlases>().spare;
  page_ = spare.texture;
  // The area is in art pixels, and the density turns it into texels.
  first_ = glm::ivec2(spare.area.min + Vec2(0, Atlases::kWhiteSize)) * graphics.Density();
  end_ = glm::ivec2(spare.area.max) * graphics.Density();
  next_ = first_;
}

TextureRegion PictureCache::Get(std::uint64_t key, const std::function<Bitmap()>& render) {
  if (const auto kept = regions_.find(key); kept != regions_.end()) return kept->second;
  const TextureRegion region = Store(render());
  // Entered only after `Store`, which may empty the map on its way.
  regions_[key] = region;
  return region;
}

TextureRegion PictureCache::Store(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  const Bitmap edged = WithEdge(bitmap);
  const glm::ivec2 size{edged.width, edged.height};
  const glm::ivec2 corner = Reserve(size);
  graphics_.Upload(*page_, corner.x, corner.y, edged);
  const auto density = static_cast<float>(graphics_.Density());
  // The region leaves out the edge: a corner at (10, 10), an edged size of 6 by 6 and a density of
  // 2 give (5.5, 5.5) to (7.5, 7.5).
  return {page_, {Vec2(corner + 1) / density, Vec2(corner + size - 1) / density}};
}

glm::ivec2 PictureCache::Reserve(glm::ivec2 size) {
  const glm::ivec2 room = end_ - first_;
  // Comes first because clearing would not make room for such a picture either; past this point, a
  // cleared area is large enough.
  if (size.x > room.x || size.y > room.y) throw std::length_error("picture too large to cache");
  if (next_.x + size.x > end_.x) {
    // The next row starts below the tallest picture of this one.
    next_ = {first_.x, next_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (next_.y + size.y > end_.y) Clear();
  const glm::ivec2 corner = next_;
  next_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return corner;
}

void PictureCache::Clear() {
  // Quads that are still waiting show what is about to be overwritten.
  graphics_.Flush();
  regions_.clear();
  next_ = first_;
  rowHeight_ = 0;
}

}  // namespace engine
