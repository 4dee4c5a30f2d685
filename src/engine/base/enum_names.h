#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// An enumeration, numbered from 0, that has a function `NamesOf` beside it:
/// `constexpr auto NamesOf(Side) { return std::array{"Left", "Right"}; }`.
template <class E>
concept NamedEnum = requires(E member) { NamesOf(member).size(); };

/// The member's name, or "" for a number that names none.
template <NamedEnum E>
constexpr std::string_view NameOf(E member) {
  const auto names = NamesOf(member);
  const auto index = static_cast<std::size_t>(member);
  return index < names.size() ? names[index] : "";
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  const auto names = NamesOf(E{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace engine
