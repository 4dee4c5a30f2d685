#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Sprite;

/// A character of a text, or an icon among them.
struct Glyph {
  /// 0 for an icon.
  char32_t character = 0;
  const Sprite* icon = nullptr;
  /// None for the label's own.
  std::optional<Color> color;
};

/// With `isRich`, reads the colour and icon tags. What is not a sound tag stays in the text.
std::vector<Glyph> ParseText(std::string_view text, bool isRich);

}  // namespace engine
