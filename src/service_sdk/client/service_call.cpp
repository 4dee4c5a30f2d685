#include "service_sdk/client/service_call.h"

namespace service_sdk {

ServiceCall& ServiceCall::WithoutLogin() {
  needsLogin_ = false;
  return *this;
}

ServiceCall& ServiceCall::HoldingSecrets() {
  request_.holdsSecrets = true;
  return *this;
}

ServiceCall& ServiceCall::OnError(ErrorCallback errorCallback) {
  onError_ = std::move(errorCallback);
  return *this;
}

ServiceCall& ServiceCall::OnError(engine::Callback<const std::string&> onFail) {
  const auto passMessage = [onFail](std::int64_t, const std::string& message) {
    onFail.CallUnguarded(message);
  };
  return client_ ? OnError(ErrorCallback(*client_, passMessage)) : *this;
}

ServiceCall& ServiceCall::Otherwise(std::function<void()> fallback) {
  const auto fallBack = [fallback](std::int64_t, const std::string&) { fallback(); };
  return client_ ? OnError(ErrorCallback(*client_, fallBack)) : *this;
}

void ServiceCall::SendForVerdict(engine::Callback<> onDone, bool (*isDone)(const std::string&)) {
  Send([onDone, isDone, onError = onError_](const std::string& reply) {
    if (isDone(reply)) {
      onDone.CallUnguarded();
    } else {
      onError.CallUnguarded(StatusCode::Ok, "");
    }
  });
}

}  // namespace service_sdk
