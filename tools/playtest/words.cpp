/*
 * Reads a line from the front; each word taken moves `rest_` past it and the blanks behind it.
 * `rest_` is only a view, so the line must outlive its `Words`.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace playtest {
namespace {

double ToNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up, so "5x" throws instead of giving 5.
  if (error != std::errc() || end != word.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is no number", word));
  }
  return number;
}

}  // namespace

std::string Words::Next() {
  if (IsAtEnd()) throw std::invalid_argument("the line ends too early");
  const bool isQuoted = rest_.front() == '"';
  rest_.remove_prefix(isQuoted);
  const std::string word(rest_.substr(0, rest_.find(isQuoted ? '"' : ' ')));
  // The `min` is for the last word, which may have no blank or quote behind it to remove.
  rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
  SkipBlanks();
  return word;
}

bool Words::Take(std::string_view word) {
  // Reads ahead on a copy, so a word that does not fit stays unread.
  Words ahead = *this;
  if (IsAtEnd() || ahead.Next() != word) return false;
  *this = ahead;
  return true;
}

double Words::Number() { return ToNumber(Next()); }

double Words::Duration() {
  constexpr std::string_view kUnits = "smhd";
  constexpr std::array kSeconds{1, 60, 60 * 60, 24 * 60 * 60};
  const std::string word = Next();
  // A quoted word can be empty, and `back()` needs a character. "5m" gives 5 * 60 = 300; "90" has
  // no unit and stays 90.
  const std::size_t unit = word.empty() ? kUnits.npos : kUnits.find(word.back());
  if (unit == kUnits.npos) return ToNumber(word);
  return ToNumber(word.substr(0, word.size() - 1)) * kSeconds[unit];
}

std::string Words::Rest() { return std::string(std::exchange(rest_, {})); }

void Words::ExpectEnd() const {
  if (!IsAtEnd()) throw std::invalid_argument(fmt::format("\"{}\" is not understood", rest_));
}

void Words::SkipBlanks() {
  while (rest_.starts_with(' ')) rest_.remove_prefix(1);
}

}  // namespace playtest
