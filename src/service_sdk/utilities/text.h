#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service_sdk {

/// Without the white space at either end.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
/// Keeps empty parts, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// What follows the last separator of either kind.
std::string FileNameOf(std::string_view path);

/// A decimal number, perhaps signed and between white space. None when it is anything else or does
/// not fit.
template <class Integer>
std::optional<Integer> ParseWhole(std::string_view text) {
  std::string digits = Trim(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Integer number = 0;
  const char* end = digits.data() + digits.size();
  const auto [rest, error] = std::from_chars(digits.data(), end, number);
  return error == std::errc() && rest == end ? std::optional(number) : std::nullopt;
}

}  // namespace service_sdk
