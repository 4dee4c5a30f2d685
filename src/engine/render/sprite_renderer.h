#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName, Layer spriteLayer = Layer::Standing);

  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  /// Stretches the sprite to this many units, keeping its borders.
  std::optional<Vec2> size;

  /// "" for none.
  void SetSprite(std::string_view name);

  void Draw(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  Rect Frame() const;
};

}  // namespace engine
