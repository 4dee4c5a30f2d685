#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Graphics;

/// What drawables draw with. Places are in the drawable's own space, with y upwards. Whatever comes
/// from one texture in a row is one draw call.
class Painter {
 public:
  struct Vertex {
    Vec2 position{0, 0};
    /// Shares of the region's width and height, from its bottom left.
    Vec2 share{0, 0};
    Color color;
  };

  explicit Painter(Graphics& graphics) : graphics_(graphics) {}

  /// From the drawable's space to screen pixels. It is set anew for each drawable, as is `alpha`.
  Affine transform;
  /// Multiplies the alpha of every colour.
  float alpha = 1;

  /// Screen pixels to one unit of the drawable's space.
  float PixelsPerUnit() const { return Length(transform.yAxis); }
  /// What of the drawable's space can be seen, within the screen and the clip.
  Rect VisibleArea() const;

  /// With its pivot at the origin of `placement`, whose unit is one art pixel.
  void DrawSprite(const Sprite& sprite, const Affine& placement, Color color = {});
  /// Stretches the sprite's frame over `rect`. An art pixel of its borders is `borderScale` units;
  /// borders that do not fit shrink.
  void DrawStretched(const Sprite& sprite, const Rect& rect, float borderScale, Color color = {});
  void DrawRect(const TextureRegion& region, const Rect& rect, Color color = {});
  /// The corners go round the quad. Repeat the last one for a triangle.
  void DrawQuad(const TextureRegion& region, const std::array<Vertex, 4>& corners);
  void FillRect(const Rect& rect, Color color) { DrawRect(White(), rect, color); }
  /// Plain white in the main atlas, for shapes of one colour.
  static const TextureRegion& White();

  /// Until `PopClip`, only what lies within `rect` and the earlier clips is drawn.
  void PushClip(const Rect& rect);
  void PopClip();
  /// In screen pixels; the whole screen when nothing has been pushed.
  Rect Clip() const;
  /// Off for what is known to be opaque, which is then drawn faster. Turn it on again afterwards.
  void SetBlending(bool isBlending);

  /// A small picture such as a glyph, kept beside the sprites of the main atlas so that both share
  /// a draw call. `render` is called when `key` is not kept. Draw the region before asking for
  /// another.
  TextureRegion Cached(std::uint64_t key, const std::function<Bitmap()>& render);
  /// A large picture that changes, such as a video. Draw the region before streaming another.
  TextureRegion Streamed(const Bitmap& bitmap);

 private:
  Graphics& graphics_;
  std::vector<Rect> clips_;
};

}  // namespace engine
