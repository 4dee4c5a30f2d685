#include "service_sdk/app/qel_error_log.h"

#include "service_sdk/client/service_call.h"

namespace service_sdk {
namespace {

struct ErrorLog {
  LoginInfo login;
  std::string userId;
  std::string scene;
  std::string operatingSystem;
  std::string logType;
  /// The backend spells it so.
  std::string mesage;
  std::string stackTrace;

  void Describe(engine::Fields& field) {
    field("appId", login.appId);
    field("userId", userId);
    field("deviceId", login.deviceId);
    field("os", login.os);
    field("version", login.version);
    field("scene", scene);
    field("deviceName", login.deviceName);
    field("deviceModel", login.deviceModel);
    field("deviceType", login.deviceType);
    field("operatingSystem", operatingSystem);
    field("operatingSystemFamily", login.operatingSystemFamily);
    field("processorType", login.processorType);
    field("sdkVersion", login.sdkVersion);
    field("logType", logType);
    field("mesage", mesage);
    field("stackTrace", stackTrace);
  }
};

}  // namespace

void QelErrorLog::Log(const std::string& scene, const std::string& message,
                      const std::string& stackTrace, engine::LogLevel logType) {
  QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  const ErrorLog report{.login = client->GetLoginInfo(),
                        .userId = client->UserId(),
                        .scene = scene,
                        .operatingSystem = LoginInfo::GetOperatingSystem(),
                        .logType = std::string(engine::NameOf(logType)),
                        .mesage = message,
                        .stackTrace = stackTrace};
  engine::Log("Log QelErrorLog");
  engine::Log("QelErrorLog data:{}", engine::ToJson(report));
  ServiceCall::Post(DomainHelper::GameUrl("/api/log/error"), report).WithoutLogin().Send();
}

}  // namespace service_sdk
