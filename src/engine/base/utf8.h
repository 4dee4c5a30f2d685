#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Reads the character at `offset` and moves past it. A malformed byte reads as the replacement
/// character.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

void AppendCodePoint(std::string& text, char32_t codePoint);

/// The text with each malformed byte, and each control character but a line break or a tab,
/// written as `\xNN`, so that it can be printed or shown as it is.
std::string Printable(std::string_view text);

}  // namespace engine
