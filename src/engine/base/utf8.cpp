/*
 * Decodes and encodes UTF-8 one character at a time. The decoder moves the caller's offset past
 * the whole sequence when it is well formed and past one byte otherwise, so a loop over a text
 * always comes to its end. `Printable` relies on that step to find the bytes it has to escape.
 */
#include "engine/base/utf8.h"

#include <fmt/core.h>

#include <array>
#include <bit>

namespace engine {
namespace {

/// The smallest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t codePoint) {
  return codePoint <= 0x10ffff && (codePoint < 0xd800 || codePoint > 0xdfff);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  // A lead with a single set bit is a stray continuation byte. The last test keeps the reads below
  // inside the text; `offset` is already past the lead here.
  if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacementCharacter;

  char32_t codePoint = lead & (0x7f >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xc0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (byte & 0x3f);
  }
  // Overlong forms are malformed too: C0 80 has length 2 but decodes to 0, which is below 0x80.
  if (codePoint < kFirstOfLength[length - 1] || !IsCharacter(codePoint)) {
    return kReplacementCharacter;
  }
  offset += length - 1;
  return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  int following = 3;
  while (codePoint < kFirstOfLength[following]) --following;
  // For U+20AC `following` is 2: 0xff80 >> 2 is 0x3fe0, and with the top bits, 2, the low byte is
  // e2.
  const unsigned mark = following == 0 ? 0 : 0xff80 >> following;
  text += static_cast<char>(mark | codePoint >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3f));
}

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t codePoint = NextCodePoint(text, offset);
    // A genuine U+FFFD in the text takes three bytes, so it is copied and not escaped.
    const bool isMalformed = codePoint == kReplacementCharacter && offset == start + 1;
    const bool isControl =
        (codePoint < ' ' && codePoint != '\n' && codePoint != '\t') || codePoint == 0x7f;
    if (isMalformed || isControl) {
      printable += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[start]));
    } else {
      printable.append(text.substr(start, offset - start));
    }
  }
  return printable;
}

}  // namespace engine
