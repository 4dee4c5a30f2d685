#include "engine/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/app/application.h"
#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kIdFile = "device_id";
constexpr std::size_t kIdBytes = 16;
constexpr std::array kLinkSchemes{"https://", "http://", "market://", "itms-apps://"};

bool HasWindow() { return Application::Current().Options().display == Display::Window; }

bool IsId(const std::string& text) {
  const auto isDigit = [](unsigned char digit) { return std::isxdigit(digit) != 0; };
  return text.size() == 2 * kIdBytes && std::ranges::all_of(text, isDigit);
}

/// The id of this device, made once and kept in the data folder. One that the folder could not
/// take, for want of room, is offered again on each look and at the end of the application, so
/// that the next run finds the same one.
class UniqueId {
 public:
  UniqueId() : path_(DataFolder::PathOf(kIdFile)) {
    try {
      const std::string keptId = Files::Read(path_).value_or("");
      if (IsId(keptId)) {
        id_ = keptId;
        return;
      }
      id_ = ToHex(SecureRandomBytes(kIdBytes));
      isWaiting_ = true;
      Keep();
    } catch (const std::system_error& error) {
      // What cannot be read may still hold the id, so it is not written over.
      LogError("The device id lasts for this run only: {}", error.what());
      id_ = ToHex(SecureRandomBytes(kIdBytes));
    }
  }
  UniqueId(const UniqueId&) = delete;
  UniqueId& operator=(const UniqueId&) = delete;
  ~UniqueId() { Keep(); }

  const std::string& Id() const { return id_; }

  void Keep() {
    if (!isWaiting_) return;
    try {
      Files::Replace(path_, id_);
      isWaiting_ = false;
    } catch (const std::system_error& error) {
      if (!std::exchange(hasComplained_, true)) {
        LogError("The device id is not kept until there is room: {}", error.what());
      }
    }
  }

 private:
  std::string path_;
  std::string id_;
  bool isWaiting_ = false;
  bool hasComplained_ = false;
};

/// The rest of the first line of a system file that starts with `key`.
std::string ReadSystemValue(const char* path, std::string_view key, std::string fallback) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(key)) return line.substr(key.size());
  }
  return fallback;
}

DeviceInfo ReadInfo(const std::string& uniqueId) {
  utsname system{};
  uname(&system);
  return {.uniqueId = uniqueId,
          .name = system.nodename,
          .model = ReadSystemValue("/sys/class/dmi/id/product_name", "", "PC"),
          .type = "Desktop",
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .operatingSystemFamily = system.sysname,
          .processorType = ReadSystemValue("/proc/cpuinfo", "model name\t: ", system.machine),
          .processorCount = SDL_GetCPUCount(),
          .memoryMegabytes = SDL_GetSystemRAM(),
          .appVersion = APP_VERSION,
          .packageId = PACKAGE_ID};
}

bool IsLink(std::string_view address) {
  const auto starts = [address](const char* scheme) { return address.starts_with(scheme); };
  const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
  return std::ranges::any_of(kLinkSchemes, starts) && std::ranges::none_of(address, isControl);
}

/// SDL hands the address to the desktop's opener as one argument, without a shell.
void OpenInBrowser(const std::string& address) {
  if (HasWindow() && SDL_OpenURL(address.c_str()) != 0) {
    LogError("Cannot open a link: {}", SDL_GetError());
  }
}

struct Desktop {
  /// Stands in for the system's while there is no window.
  std::string clipboard;
  std::function<void(const std::string&)> openLink = OpenInBrowser;
};

}  // namespace

DeviceInfo& Device::Info() {
  struct Known {
    UniqueId id;
    DeviceInfo info = ReadInfo(id.Id());
  };
  Known& known = Service<Known>();
  known.id.Keep();
  return known.info;
}

std::string Device::Clipboard() {
  if (!HasWindow()) return Service<Desktop>().clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
  if (HasWindow()) SDL_SetClipboardText(text.c_str());
  Service<Desktop>().clipboard = std::move(text);
}

bool Device::OpenLink(std::string_view address) {
  if (!IsLink(address)) {
    LogError("Refused to open a link that leads neither to the web nor to a store");
    return false;
  }
  Service<Desktop>().openLink(std::string(address));
  return true;
}

void Device::SetLinkOpener(std::function<void(const std::string&)> opener) {
  Service<Desktop>().openLink = std::move(opener);
}

}  // namespace engine
