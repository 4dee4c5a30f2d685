/*
 * Shortens amounts by powers of a thousand with one shared set of suffixes; CovertNum writes whole
 * numbers, while Format keeps the fraction from a million on.
 */
#include "core/utils/number_format.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/math.h"

namespace game {
namespace {

/// The last suffix, "az", stands for this power of a thousand.
constexpr int kMostThousands = 30;

// Needs a positive amount: 1500000 has a logarithm of about 6.18, cut to 6, which gives 2.
int ThousandsOf(double amount) { return engine::Truncate(std::log10(amount)) / 3; }

std::string SuffixOf(int thousands) {
  constexpr std::array kNamed{"", "K", "M", "B", "T"};
  // Five thousands give 0 and "aa"; thirty give 25 and "az".
  const int beyond = thousands - static_cast<int>(kNamed.size());
  return beyond < 0 ? kNamed[thousands] : std::string{'a', static_cast<char>('a' + beyond)};
}

}  // namespace

std::string Common::CovertNum(double num) {
  constexpr double kFirstAbbreviated = 100'000;
  if (!std::isfinite(num) || std::abs(num) < 1) return "0";
  // Negative amounts end here too, so they are written in full.
  if (num < kFirstAbbreviated) return fmt::format("{:.0f}", std::trunc(num));

  const int thousands = std::min(ThousandsOf(num), kMostThousands);
  // 12345678 becomes 1234 hundredths, then 12.34, and is shown as "12M".
  const double hundredths = std::floor(num / std::pow(10, 3 * thousands) * 100);
  return fmt::format("{:.0f}{}", std::round(hundredths / 100), SuffixOf(thousands));
}

std::string NumberFormater::Format(int number) {
  if (number < 1000) return std::to_string(std::max(number, 0));
  const int thousands = ThousandsOf(number);
  if (thousands == 1) return fmt::format("{} K", number / 1000);
  return fmt::format("{:.15g} {}", number / std::pow(10, 3 * thousands), SuffixOf(thousands));
}

}  // namespace game
