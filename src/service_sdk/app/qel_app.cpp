#include "service_sdk/app/qel_app.h"

#include "service_sdk/client/service_call.h"

namespace service_sdk {

void QelApp::GetUpdate(const std::string& lang, engine::Callback<const UpdateInfo&> onSuccess,
                       engine::Callback<> nothingUpdateCallBack, ErrorCallback errorCallback) {
  QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  const LoginInfo& login = client->GetLoginInfo();
  const GetUpdateAppRequest body{login.appId, login.os, login.version, lang,
                                 QelCoreBase::GetSDKVersion()};
  const auto onReply = [=](const std::string& reply) {
    if (reply.empty()) return nothingUpdateCallBack.CallUnguarded();
    try {
      onSuccess.CallUnguarded(engine::FromJson<UpdateInfo>(reply));
    } catch (const engine::JsonError& error) {
      client->LogException(error);
      errorCallback.CallUnguarded(StatusCode::Ok, error.what());
    }
  };
  ServiceCall::Post(DomainHelper::MainUrl("/api/app/getUpdate"), body)
      .WithoutLogin()
      .OnError(errorCallback)
      .Send(onReply);
}

}  // namespace service_sdk
