#pragma once

#include <deque>
#include <map>

#include "engine/render/sprite.h"

namespace engine {

/// The index that `pack_atlas` has written. For the engine's own use; the game asks `Sprites`.
struct Atlases {
  /// The art pixels that are added below the main page: a white spot, then the cached pictures.
  static constexpr float kSpareHeight = 512;
  static constexpr float kWhiteSize = 4;

  Atlases();

  std::deque<Texture> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
  /// Empty stand-ins for the sprites that have been reported as missing.
  std::map<std::string, Sprite, std::less<>> missing;
  TextureRegion spare;
  TextureRegion white;
};

}  // namespace engine
