#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { Linux, Android, IOS, WebGL };
constexpr auto NamesOf(Platform) { return std::array{"Linux", "Android", "IOS", "WebGL"}; }

struct DeviceInfo {
  Platform platform = Platform::Linux;
  /// Random, made once and kept in the data folder.
  std::string uniqueId;
  std::string name;
  std::string model;
  /// "Desktop" or "Handheld".
  std::string type;
  std::string operatingSystem;
  std::string operatingSystemFamily;
  std::string processorType;
  int processorCount = 0;
  int memoryMegabytes = 0;
  std::string appVersion;
  std::string packageId;
};

/// The machine that the application runs on.
class Device {
 public:
  /// Read on first use. Tests may change it, to play another device.
  static DeviceInfo& Info();

  static std::string Clipboard();
  static void SetClipboard(std::string text);

  /// Shows a web or store address in the user's browser. Anything else is refused with false.
  static bool OpenLink(std::string_view address);
  /// Puts `opener` in the browser's place. Without a window there is no browser to begin with.
  static void SetLinkOpener(std::function<void(const std::string&)> opener);
};

}  // namespace engine
