#include "service_sdk/app/qel_tester.h"

#include "service_sdk/client/service_call.h"
#include "service_sdk/utilities/keyhash.h"

namespace service_sdk {

void QelTester::SendAppInfo(AppInfo appInfo) {
  QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  appInfo.packageName = client->GetLoginInfo().pkName;
  appInfo.keyhash = utilities::Utils::GetKeyhash();
  ServiceCall::Post(DomainHelper::MainUrl("/api/tester/check/appinfo"), appInfo)
      .HoldingSecrets()
      .Send();
}

}  // namespace service_sdk
