#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <string_view>

namespace playtest {

/// The line of JSON with which every verb ends.
class Report {
 public:
  void Add(std::string_view key, double value) {
    figures_ += fmt::format(",\"{}\":{:.9g}", key, Rounded(value));
  }
  void Print(int failures) const { fmt::print("{{\"failures\":{}{}}}\n", failures, figures_); }

 private:
  static double Rounded(double value) { return std::round(value * 1000) / 1000; }

  std::string figures_;
};

}  // namespace playtest
