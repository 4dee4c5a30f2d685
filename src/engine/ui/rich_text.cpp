/*
 * Splits a UTF-8 text into glyphs, reading colour and icon tags on the way. ParseText walks the
 * code points and offers each bracketed piece to Parser, whose stack of colours decides the colour
 * of the characters that follow.
 */
#include "engine/ui/rich_text.h"

#include <cctype>

#include "engine/base/utf8.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

bool IsNamed(std::string_view name, std::string_view lowerCase) {
  // Only `name` is lowered, so `lowerCase` must be so already. The unsigned parameter keeps bytes
  // above 127 from reaching tolower as negative numbers.
  return std::ranges::equal(name, lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
}

struct Parser {
  std::vector<Glyph> glyphs;
  /// The colours that are open, the innermost last.
  std::vector<std::optional<Color>> colors{std::nullopt};

  /// Acts on what stands between angle brackets; false when that is no tag.
  bool ReadTag(std::string_view tag) {
    if (IsNamed(tag, "/color")) {
      // The bottom entry stays, so back() always has a value; a surplus closing tag is swallowed.
      if (colors.size() > 1) colors.pop_back();
      return true;
    }
    const std::size_t sign = tag.find('=');
    if (sign == tag.npos) return false;
    const std::string_view name = tag.substr(0, sign);
    const std::string_view value = tag.substr(sign + 1);
    if (IsNamed(name, "icon")) {
      glyphs.push_back({.icon = &Sprites::Get(value)});
      return true;
    }
    const std::optional<Color> color = IsNamed(name, "color") ? Color::Parse(value) : std::nullopt;
    if (color) colors.push_back(color);
    return color.has_value();
  }
};

}  // namespace

std::vector<Glyph> ParseText(std::string_view text, bool isRich) {
  Parser parser;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCodePoint(text, offset);
    const std::size_t end = isRich && character == U'<' ? text.find('>', offset) : text.npos;
    // When the tag is refused, only the bracket itself becomes a glyph and reading resumes right
    // after it.
    if (end != text.npos && parser.ReadTag(text.substr(offset, end - offset))) {
      offset = end + 1;
    } else if (character >= U' ' || character == U'\n') {
      // Control characters other than the newline, such as tabs, are dropped.
      parser.glyphs.push_back({.character = character, .color = parser.colors.back()});
    }
  }
  return std::move(parser.glyphs);
}

}  // namespace engine
