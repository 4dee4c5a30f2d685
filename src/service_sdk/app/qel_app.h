#pragma once

#include <string>

#include "service_sdk/client/login_info.h"
#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

struct GetUpdateAppRequest {
  std::string appId;
  Platform os{};
  std::string version;
  std::string lang;
  std::string sdkVersion;

  void Describe(engine::Fields& field) {
    field("appId", appId);
    field("os", os);
    field("version", version);
    field("lang", lang);
    field("sdkVersion", sdkVersion);
  }
};

struct UpdateInfo {
  /// 1 when the application may not go on without the update.
  int forceUpdate = 0;
  std::string version;
  std::string message;
  std::string link;

  void Describe(engine::Fields& field) {
    field("forceUpdate", forceUpdate);
    field("version", version);
    field("message", message);
    field("link", link);
  }
};

class QelApp {
 public:
  /// Asks whether there is a newer version. It needs no login.
  static void GetUpdate(const std::string& lang, engine::Callback<const UpdateInfo&> onSuccess,
                        engine::Callback<> nothingUpdateCallBack, ErrorCallback errorCallback);
};

}  // namespace service_sdk
