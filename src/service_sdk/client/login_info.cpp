#include "service_sdk/client/login_info.h"

#include "engine/device/device.h"
#include "service_sdk/utilities/text.h"

namespace service_sdk {

LoginInfo::LoginInfo(std::string_view appId) : appId(Trim(appId)), os(GetOS()) {
  const engine::DeviceInfo& device = engine::Device::Info();
  deviceId = device.uniqueId;
  version = device.appVersion;
  if (os != Platform::WEBGL) pkName = device.packageId;
  deviceName = device.name;
  deviceModel = device.model;
  deviceType = device.type;
  operatingSystemFamily = device.operatingSystemFamily;
  processorType = device.processorType;
  processorCount = device.processorCount;
  systemMemorySize = device.memoryMegabytes;
}

LoginInfo::LoginInfo(std::string_view appId, Platform os) : LoginInfo(appId) {
  this->os = os;
  if (os != Platform::WEBGL) pkName = engine::Device::Info().packageId;
}

LoginInfo::LoginInfo(std::string_view appId, std::string deviceId, std::string version, Platform os,
                     std::string pkName)
    : LoginInfo(appId) {
  this->deviceId = std::move(deviceId);
  this->version = std::move(version);
  this->os = os;
  this->pkName = std::move(pkName);
}

Platform LoginInfo::GetOS() {
  switch (engine::Device::Info().platform) {
    case engine::Platform::IOS: return Platform::IOS;
    case engine::Platform::WebGL: return Platform::WEBGL;
    default: return Platform::ANDROID;
  }
}

std::string LoginInfo::GetOperatingSystem() { return engine::Device::Info().operatingSystem; }

void LoginInfo::Describe(engine::Fields& field) {
  field("appId", appId);
  field("deviceId", deviceId);
  field("version", version);
  field("os", os);
  field("pkName", pkName);
  field("sdkVersion", sdkVersion);
  field("deviceName", deviceName);
  field("deviceModel", deviceModel);
  field("deviceType", deviceType);
  field("operatingSystemFamily", operatingSystemFamily);
  field("processorType", processorType);
  field("processorCount", processorCount);
  field("systemMemorySize", systemMemorySize);
}

}  // namespace service_sdk
