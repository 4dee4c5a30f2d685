#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace engine {
class GridLayout;
}

namespace game {

struct ExpResult {
  int level = 1;
  /// Gained within this level.
  float exp = 0;
  /// The whole span of this level.
  float nextLevelExp = 0;
  bool isMaxLevel = false;
};

struct Utils {
  /// Past the last threshold the level is 100, however long the table is.
  static ExpResult ComputeLevel(float exp, const std::vector<float>& thresholds);
  static ExpResult ComputeLevelByExp(float exp);
  static ExpResult ComputeLevelAccountByExp(float exp);

  /// Counted from the year 2000, in spite of the name.
  static double ConvertToUnixTime(DateTime time);
  static DateTime ConvertFromUnixTime(double timeStamp);
  static int GetHours(TimeSpan totalSeconds);
  static int GetMinutes(TimeSpan totalSeconds);
  static int GetSeconds(TimeSpan totalSeconds);
  /// "05:00", or from an hour on "1:15:00".
  static std::string FormatTime(int timeMinute);
  static std::string FormatTimeSecond(TimeSpan timeSecond);

  /// Scrambles, and unscrambles, UTF-8 by its 16-bit units. `key` is ASCII.
  static std::string XOROperator(std::string_view input, std::string_view key);
  static std::string GenerateRandomString(int length);
  static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

  template <class T>
  static std::string AddColor(const T& content, std::string_view hexaColor) {
    return fmt::format("<COLOR={}>{}</color>", hexaColor, content);
  }
  static Color GetTagColor(std::string_view hex);

  /// The cells in the first row, and the rows: 0, 1, or 2 for more.
  static void GetColumnandrow(const GridLayout& glg, int& column, int& row);
};

}  // namespace game
