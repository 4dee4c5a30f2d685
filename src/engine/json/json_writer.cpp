/*
 * Appends JSON to one growing text and places the commas itself. Values pass through `Separate`,
 * which writes a comma if one is due and marks the next as due; a key or an opening bracket clears
 * that mark, and a closing bracket sets it. Nothing checks that brackets match or that each key
 * has its value, so callers must keep that order.
 */
#include "engine/json/json_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/utf8.h"

namespace engine {
namespace {

/// The shortest digits that read back as the same value.
template <class T>
void WriteDigits(JsonWriter& writer, T value) {
  // The longest shortest form of a double has 24 characters and an `int64_t` at most 20, so the
  // result always fits and its error code is not looked at.
  std::array<char, 32> digits;
  writer.Raw({digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

/// Whole numbers are written in full, where the shortest form would be "1e+06".
template <class Real>
void WriteReal(JsonWriter& writer, Real value) {
  constexpr Real kLargestInFull = 1e15;
  if (!std::isfinite(value)) value = 0;
  // Below the limit the cast to an integer is exact. 1000000.0 is written as 1000000, and -0.0
  // loses its sign.
  if (std::abs(value) < kLargestInFull && value == std::trunc(value)) {
    WriteDigits(writer, static_cast<std::int64_t>(value));
  } else {
    WriteDigits(writer, value);
  }
}

bool IsPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

void JsonWriter::Key(std::string_view key) {
  String(key);
  text_ += ':';
  // `String` has just marked a comma as due, which would otherwise land between the colon and the
  // value.
  needsComma_ = false;
}

void JsonWriter::Integer(std::int64_t value) { WriteDigits(*this, value); }

void JsonWriter::Number(float value) { WriteReal(*this, value); }

void JsonWriter::Number(double value) { WriteReal(*this, value); }

void JsonWriter::String(std::string_view value) {
  Separate();
  text_ += '"';
  // Printable ASCII is copied in one go. Any other byte sends the whole value through `Escape`,
  // which also replaces malformed UTF-8.
  if (std::all_of(value.begin(), value.end(), [](char c) { return IsPlain(c); })) {
    text_ += value;
  } else {
    Escape(value);
  }
  text_ += '"';
}

void JsonWriter::Raw(std::string_view json) {
  Separate();
  text_ += json;
}

void JsonWriter::Open(char bracket) {
  Separate();
  text_ += bracket;
  needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
  text_ += bracket;
  // The bracket itself is added without `Separate`, so no comma comes before it.
  needsComma_ = true;
}

void JsonWriter::Separate() {
  if (needsComma_) text_ += ',';
  needsComma_ = true;
}

void JsonWriter::Escape(std::string_view value) {
  constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  for (std::size_t offset = 0; offset < value.size();) {
    // Looked up before `NextCodePoint` moves `offset`. The two tables run in parallel: a line
    // break is at index 4 in both, which gives `\n`.
    const std::size_t special = kSpecial.find(value[offset]);
    const char32_t codePoint = NextCodePoint(value, offset);
    if (special != kSpecial.npos) {
      text_ += {'\\', kLetters[special]};
    } else if (codePoint < ' ') {
      text_ += fmt::format("\\u{:04x}", static_cast<int>(codePoint));
    } else {
      AppendCodePoint(text_, codePoint);
    }
  }
}

}  // namespace engine
