#pragma once

#include <vector>

#include "engine/ui/rich_text.h"

namespace engine {

struct TextStyle;

struct PlacedGlyph : Glyph {
  /// Where it starts on its baseline.
  Vec2 pen{0, 0};
};

/// A text broken into lines and placed in a rectangle, in that rectangle's units.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  /// The size of the type after shrinking.
  float size = 0;
  Vec2 extent{0, 0};
  /// Where the next character would start.
  Vec2 end{0, 0};
  bool overflows = false;

  /// Where the icon at `pen` is drawn.
  Rect IconRect(const Sprite& icon, Vec2 pen) const;
};

/// A side of `area` that has no length sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area);

}  // namespace engine
