#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/record.h"

namespace service_sdk {

inline constexpr const char* kSdkVersion = "1.2.0.0";

enum class Platform { ANDROID = 1, IOS = 2, WEBGL = 3 };

/// What a device tells the backend when it logs in.
struct LoginInfo {
  LoginInfo() = default;
  /// Reads the device.
  explicit LoginInfo(std::string_view appId);
  LoginInfo(std::string_view appId, Platform os);
  LoginInfo(std::string_view appId, std::string deviceId, std::string version, Platform os,
            std::string pkName);

  bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }
  static Platform GetOS();
  static std::string GetOperatingSystem();

  void Describe(engine::Fields& field);
  auto Layout() {
    return std::tie(appId, deviceId, version, os, pkName, sdkVersion, deviceName, deviceModel,
                    deviceType, operatingSystemFamily, processorType, processorCount,
                    systemMemorySize);
  }

  std::string appId;
  std::string deviceId;
  std::string version;
  Platform os{};
  std::string pkName;
  std::string sdkVersion = kSdkVersion;
  std::string deviceName;
  std::string deviceModel;
  std::string deviceType;
  std::string operatingSystemFamily;
  std::string processorType;
  int processorCount = 0;
  /// In megabytes.
  int systemMemorySize = 0;
};

}  // namespace service_sdk
