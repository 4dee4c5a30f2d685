#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values by key, kept in the data folder. Every change is written at once; a key that holds
/// a value of another kind reads as missing.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
};

}  // namespace engine
