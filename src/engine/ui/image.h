#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/widget.h"

namespace engine {

struct Bitmap;
struct Sprite;

enum class ImageMode {
  /// Over the whole rectangle; a sprite with borders keeps them at their size.
  Stretched,
  /// As large as fits with its proportions kept, in the middle: for icons.
  KeepAspect,
  /// Repeated at its own size.
  Tiled,
};

enum class FillMethod {
  /// From the left. A sprite with borders is made shorter rather than cut, so a bar keeps its ends.
  Horizontal,
  /// From the bottom, likewise.
  Vertical,
  /// Clockwise from the top.
  Radial,
};

/// Shows a sprite, whose own size is two units to an art pixel, or without one a plain colour.
class Image final : public Widget {
 public:
  Image() = default;
  explicit Image(Color plainColor) : color(plainColor) {}
  explicit Image(std::string_view spriteName, ImageMode imageMode = ImageMode::Stretched);

  const Sprite* sprite = nullptr;
  /// A picture made at run time, shown in place of the sprite.
  std::shared_ptr<const Bitmap> picture;
  Color color;
  ImageMode mode = ImageMode::Stretched;
  /// The size of the borders, or of the tiles, relative to the sprite's own.
  float patternScale = 1;
  /// Shifts the tiles to the left and down, in tiles.
  Vec2 tileOffset{0, 0};
  FillMethod fillMethod = FillMethod::Horizontal;
  /// The share that is shown.
  float fillAmount = 1;
  /// Blocks touches, even when it is transparent.
  bool raycastTarget = false;

  /// "" for none.
  void SetSprite(std::string_view name);
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter) override;
  bool BlocksTouches() const override { return raycastTarget; }

 private:
  /// The rectangle, narrowed to the proportions of `size` where the mode asks for that.
  Rect AreaFor(Vec2 size) const;
  Rect FilledPart(const Rect& area) const;
  void DrawWhole(Painter& painter, const Rect& area) const;
  void DrawFilled(Painter& painter, const Rect& area) const;
  void DrawBar(Painter& painter, const Rect& part) const;
  void DrawTiles(Painter& painter, const Rect& area) const;
  void DrawSector(Painter& painter, const Rect& area) const;
};

}  // namespace engine
