#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// The edges of a picture that keep their size when it is stretched, in art pixels.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Borders&) const = default;
};

/// A picture in an atlas. Its rectangles are art pixels from the pivot, with y upwards.
struct Sprite {
  std::string name;
  /// The picture as it lies on its sheet.
  Rect frame;
  /// What is left of the frame without its empty margins; `region` shows this.
  Rect trimmed;
  Borders borders;
  TextureRegion region;
  /// Nothing shows through it.
  bool isOpaque = false;
  /// The convex outline of what it draws, where it tints the ground at least as a shadow does, in
  /// the units of `frame`; empty when it draws nothing.
  std::vector<Vec2> outline;

  Vec2 Size() const { return frame.Size(); }
  bool IsSliced() const { return borders != Borders(); }
};

/// Every sprite, by name. Sprites last as long as the application and need no display; an atlas's
/// pixels are loaded when it is first drawn.
class Sprites {
 public:
  static const Sprite* Find(std::string_view name);
  /// A missing sprite counts as a failure, once, and draws nothing.
  static const Sprite& Get(std::string_view name);
};

}  // namespace engine
