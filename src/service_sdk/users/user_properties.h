#pragma once

#include <array>
#include <string>

#include "service_sdk/client/login_info.h"
#include "service_sdk/codecs/json_value.h"

namespace service_sdk {

enum class PropertyPreset {
  name,
  avatar,
  facebookId,
  email,
  firebaseId,
  lang,
  userType,
  fcmToken,
  scene,
  deviceName,
  qelid,
  receiveData,
};
constexpr auto NamesOf(PropertyPreset) {
  return std::array{"name",     "avatar", "facebookId", "email", "firebaseId", "lang", "userType",
                    "fcmToken", "scene",  "deviceName", "qelid", "receiveData"};
}

struct Property {
  Property(PropertyPreset name, JsonValue value) : name(name), value(std::move(value)) {}

  PropertyPreset name;
  JsonValue value;
};

struct UserProperties {
  std::string id;
  std::string name;
  std::string avatar;
  std::string facebookId;
  std::string email;
  std::string lang;
  std::string userType;
  std::string fcmToken;
  std::string scene;
  std::string deviceName;
  std::string qelid;
  /// The custom data.
  JsonMap data;

  void Describe(engine::Fields& field) {
    field("id", id);
    field("name", name);
    field("avatar", avatar);
    field("facebookId", facebookId);
    field("email", email);
    field("lang", lang);
    field("userType", userType);
    field("fcmToken", fcmToken);
    field("scene", scene);
    field("deviceName", deviceName);
    field("qelid", qelid);
    field("data", data);
  }
};

struct ReferrerData {
  ReferrerData(std::string appId, std::string deviceId, Platform os, std::string version,
               std::string referrer)
      : appId(std::move(appId)),
        deviceId(std::move(deviceId)),
        os(os),
        version(std::move(version)),
        referrer(std::move(referrer)) {}
  ReferrerData(const LoginInfo& login, std::string referrer)
      : ReferrerData(login.appId, login.deviceId, login.os, login.version, std::move(referrer)) {}

  std::string appId;
  std::string deviceId;
  Platform os;
  std::string version;
  std::string referrer;

  void Describe(engine::Fields& field) {
    field("appId", appId);
    field("deviceId", deviceId);
    field("os", os);
    field("version", version);
    field("referrer", referrer);
  }
};

}  // namespace service_sdk
