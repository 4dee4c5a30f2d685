#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

/// Finds icons by id.
class SpriteController : public Singleton<SpriteController> {
 public:
  /// Receives no sprite when there is none of that id.
  using SpriteCallback = Callback<const Sprite*>;

  SpriteController() { isPersistent = true; }

  std::vector<const Sprite*> listSprite;
  /// A badge and a background for each tier.
  std::vector<const Sprite*> listSpriteTier;
  std::vector<const Sprite*> listSpriteBGTier;

  /// Answers in a later frame.
  static void GetIconSpriteByAddress(std::string_view id, SpriteCallback onLoadComplete);
  /// Answers at once, from `listSprite`.
  void GetIconSprite(std::string_view id, const SpriteCallback& onLoadComplete) const;
};

/// The name of the sprite of an icon.
std::string IconName(std::string_view id);
/// The icon as rich text.
std::string IconTag(std::string_view id);

/// Loads an icon into an image or a renderer, which turns opaque white when it arrives.
void LoadIcon(Image& image, std::string_view id);
void LoadIcon(SpriteRenderer& renderer, std::string_view id);

}  // namespace game
