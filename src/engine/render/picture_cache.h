#pragma once

#include <functional>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

class Graphics;

/// Keeps small pictures in rows in the spare part of the main atlas page. When that is full, it
/// starts afresh.
class PictureCache {
 public:
  explicit PictureCache(Graphics& graphics);

  TextureRegion Get(std::uint64_t key, const std::function<Bitmap()>& render);

 private:
  TextureRegion Store(const Bitmap& bitmap);
  /// The top left texel of a free place.
  glm::ivec2 Reserve(glm::ivec2 size);
  void Clear();

  Graphics& graphics_;
  const Texture* page_;
  /// The corners of the spare part, in texels.
  glm::ivec2 first_;
  glm::ivec2 end_;
  glm::ivec2 next_;
  int rowHeight_ = 0;
  std::unordered_map<std::uint64_t, TextureRegion> regions_;
};

}  // namespace engine
