#pragma once

#include "service_sdk/client/app_info.h"

namespace service_sdk {

class QelTester {
 public:
  /// Reports the application's advertising set-up, with its package name and signing certificate.
  static void SendAppInfo(AppInfo appInfo);
};

}  // namespace service_sdk
