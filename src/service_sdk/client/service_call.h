#pragma once

#include <functional>
#include <string>

#include "service_sdk/client/qel_core_base.h"

namespace service_sdk {

/// One request of a service, sent on the client:
/// `ServiceCall::Get(url).OnError(errorCallback).Send<T>(onReply)`.
/// It needs a login unless told otherwise. Without a client nothing is sent and nothing is called.
class ServiceCall {
 public:
  static ServiceCall Get(const std::string& url) { return {url, "GET"}; }
  static ServiceCall Post(const std::string& url) { return {url, "POST"}; }
  template <class Model>
  static ServiceCall Post(const std::string& url, const Model& body) {
    ServiceCall call = Post(url);
    if (call.client_) call.client_->GetRequestResolver().Resolve(call.request_, Serializable(body));
    return call;
  }

  ServiceCall& WithoutLogin();
  ServiceCall& HoldingSecrets();
  ServiceCall& OnError(ErrorCallback errorCallback);
  /// For a callback that takes the message alone.
  ServiceCall& OnError(engine::Callback<const std::string&> onFail);
  /// Runs `fallback` on any error.
  ServiceCall& Otherwise(std::function<void()> fallback);

  /// `onReply` belongs to the client, so it must reach the application through a `Callback`.
  template <class T = std::string>
  void Send(std::function<void(Decoded<T>)> onReply = {}) {
    if (client_) client_->StartRoutine(ToRoutine<T>(std::move(onReply)));
  }
  /// The same for a routine of the client to await.
  template <class T = std::string>
  engine::Routine ToRoutine(std::function<void(Decoded<T>)> onReply = {}) {
    return client_->SendRequest<T>(std::move(request_), {*client_, std::move(onReply)}, onError_,
                                   needsLogin_);
  }

  /// For a reply that says yes or no. No is an error with the status 200 and no message.
  void SendForVerdict(engine::Callback<> onDone, bool (*isDone)(const std::string&) = IsExactlyOne);

 private:
  ServiceCall(const std::string& url, const char* method) : request_(url, method) {}
  static bool IsExactlyOne(const std::string& reply) { return reply == "1"; }

  QelCoreBase* client_ = QelCoreBase::GetInstance();
  RequestInfo request_;
  ErrorCallback onError_;
  bool needsLogin_ = true;
};

/// Hands a reply straight to `callback`, and any exception back to the sender.
template <class... Args>
auto PassTo(engine::Callback<Args...> callback) {
  return [callback = std::move(callback)](Args... args) { callback.CallUnguarded(args...); };
}

}  // namespace service_sdk
