#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// Reads one line of a scenario from left to right. What is missing or malformed throws.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) { SkipBlanks(); }

  bool IsAtEnd() const { return rest_.empty(); }
  /// A word, or a text in double quotes.
  std::string Next();
  /// Takes `word` if it comes next.
  bool Take(std::string_view word);
  double Number();
  double NumberOr(double fallback) { return IsAtEnd() ? fallback : Number(); }
  /// Seconds, or with a unit "90s", "5m", "2h", "30d".
  double Duration();
  std::string Rest();
  void ExpectEnd() const;

 private:
  void SkipBlanks();

  std::string_view rest_;
};

}  // namespace playtest
