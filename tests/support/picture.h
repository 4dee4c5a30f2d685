#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace game {

/// A pixel counts as drawn where it tints the ground at least this much, as the hero's shadow does.
inline constexpr float kDrawnAlpha = 48.f / 255;

/// Which of what is drawn a picture shows.
using Keep = std::function<bool(const Drawable&)>;

/// A pixel of the screen, from the bottom left.
struct Pixel {
  int x = 0;
  int y = 0;
};

/// What a thing drawn alone covers on the screen: its pixels, from the pixel of `anchor`. What is
/// drawn is the truth of where a thing stands, as a player sees it.
class Picture {
 public:
  Picture() = default;

  /// Draws only what `keep` keeps, with the camera on `anchor`, over black and over white: where
  /// the two differ, the ground shows through.
  static Picture Drawn(Vec2 anchor, const Keep& keep);
  /// The same thing's base, where it stands: the ground that it covers before its foot and with
  /// its shadow, as drawn, and as much behind its foot, filled out to its convex outline. Empty
  /// for what draws nothing on the ground.
  static Picture Base(Vec2 anchor, const Keep& keep);
  /// Only what `keep` keeps and draws opaque: the thing itself, without the shadows that it casts.
  static Picture Opaque(Vec2 anchor, const Keep& keep);
  /// What is drawn opaque in one of `colours`, where only what `keep` keeps is drawn: one part
  /// of a drawing, told by its paint.
  static Picture Painted(Vec2 anchor, const Keep& keep, const std::vector<Color>& colours);
  /// The water that shows where only what `keep` keeps is drawn: open water, where nothing is
  /// drawn, and whatever is drawn in the blue of water.
  static Picture Water(Vec2 anchor, const Keep& keep);

  bool IsEmpty() const { return pixels_.empty(); }
  /// What this picture and `other`, drawn from the same anchor, both cover: a thing drawn at two
  /// moments without what twinkles over it at either.
  Picture Common(const Picture& other) const;

  /// Whether this picture, moved so that its anchor lies at `at`, covers any pixel of `other`.
  bool Overlaps(Vec2 at, const Picture& other, bool isEdgeEnough = false) const;
  /// Whether it comes within `pixels` of `other`, or covers it, its anchor at `at`.
  bool Touches(Vec2 at, const Picture& other, int pixels) const;
  /// Whether the two pictures' boxes overlap, this one's anchor at `at`.
  bool BoxesOverlap(Vec2 at, const Picture& other) const;

  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  /// Draws as `Drawn` does, and keeps the pixels that `counts` takes by their alpha and their
  /// colour over black.
  static Picture Captured(Vec2 anchor, const Keep& keep,
                          const std::function<bool(float, const Color&)>& counts);
  /// A picture with no pixels yet, from this one's anchor, to be filled with some of its own.
  Picture Blank() const;
  /// How far this picture's pixels lie from the other's, its anchor at `at`: to the nearest
  /// pixel, from where the two anchors lie within their pixels.
  Pixel Shift(Vec2 at, const Picture& other) const;
  bool BoxesWithin(Pixel by, const Picture& other, int pixels) const;
  /// Its pixels whose four neighbours are its own too, without the lines one pixel wide.
  Picture Inner() const;
  void Index();
  /// Whether the pixels on all four sides of `pixel` are this picture's too.
  bool IsInner(Pixel pixel) const;
  std::size_t Cell(Pixel pixel) const;
  bool Has(Pixel pixel) const;

  Vec2 anchor_{0, 0};
  /// Where the anchor lies in its pixel.
  Vec2 offCentre_{0, 0};
  float pixelsPerUnit_ = 1;
  std::vector<Pixel> pixels_;
  std::vector<Pixel> edge_;
  Pixel min_;
  Pixel max_;
  int width_ = 0;
  std::vector<bool> grid_;
};

/// The screen, drawn with only what `keep` keeps and the camera on `anchor`, over `background`.
Bitmap Captured(Vec2 anchor, const std::function<bool(const Drawable&)>& keep, Color background);

/// Whether `object` is `top` or lies in its tree.
bool IsUnder(const SceneObject& object, const SceneObject& top);
/// Keeps `drawable` alone.
Keep Only(const Drawable& drawable);
/// Keeps what is drawn in the tree of `top`.
Keep Under(const SceneObject& top);

}  // namespace game
