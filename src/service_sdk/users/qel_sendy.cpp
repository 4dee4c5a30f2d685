#include "service_sdk/users/qel_sendy.h"

#include "service_sdk/client/service_call.h"

namespace service_sdk {
namespace {

std::string UrlFor(const char* api, const std::string& email) {
  return DomainHelper::MainUrl(api + engine::EncodePathSegment(email));
}

}  // namespace

void QelSendy::Subscribe(const std::string& email, const std::string& name,
                         const std::optional<CustomFields>& customFields,
                         engine::Callback<> onSuccess, ErrorCallback onFail) {
  std::string url = UrlFor("/api/sendy/subscribe/", email);
  if (!name.empty()) url += "?name=" + engine::EncodeQueryValue(name);
  ServiceCall call = customFields ? ServiceCall::Post(url, *customFields) : ServiceCall::Post(url);
  call.OnError(onFail).SendForVerdict(onSuccess);
}

void QelSendy::UnSubscribe(const std::string& email, engine::Callback<> onSuccess,
                           ErrorCallback onFail) {
  ServiceCall::Get(UrlFor("/api/sendy/unsubscribe/", email))
      .OnError(onFail)
      .SendForVerdict(onSuccess);
}

void QelSendy::Delete(const std::string& email, engine::Callback<> onSuccess,
                      ErrorCallback onFail) {
  ServiceCall::Get(UrlFor("/api/sendy/subscribers/delete/", email))
      .OnError(onFail)
      .SendForVerdict(onSuccess);
}

void QelSendy::CheckSubscribeStatus(const std::string& email,
                                    engine::Callback<SendySubscribedStatus> onComplete,
                                    ErrorCallback onFail) {
  const auto onReply = [onComplete](const std::string& reply) {
    const std::optional<int> status = ParseWhole<int>(reply);
    if (!status) throw ReplyError("The reply is not a whole number");
    onComplete.CallUnguarded(static_cast<SendySubscribedStatus>(*status));
  };
  ServiceCall::Get(UrlFor("/api/sendy/subscribers/status/", email)).OnError(onFail).Send(onReply);
}

}  // namespace service_sdk
