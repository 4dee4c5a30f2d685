#pragma once

#include <string>

namespace game {

struct Common {
  /// An amount as the counters show it: whole up to 99999, then "100K", "2M", "12B", "1aa".
  static std::string CovertNum(double num);
};

struct NumberFormater {
  /// "999", "123 K", "1.5 M".
  static std::string Format(int number);
};

}  // namespace game
