#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "service_sdk/codecs/qel_serializer.h"
#include "service_sdk/transport/error_callback.h"
#include "service_sdk/transport/request_info.h"
#include "service_sdk/utilities/guarded.h"

namespace service_sdk {

/// Steps that run, and block, on whichever thread calls them.
using Task = std::function<void()>;

/// The client's senders: they put a request on the wire, decode the reply, and turn every failure
/// into a status and a message. Main loop only, unless an operation says otherwise.
class QelTransport : public engine::Component {
 public:
  /// When off, the four logging operations write nothing.
  std::atomic<bool> logRuntime = false;
  /// In seconds, for every request.
  std::atomic<int> requestTimeOut = 20;

  /// Raised with the backend's message when it announces maintenance.
  engine::Event<const std::string&> OnMaintain;
  /// Raised with the URL, status and message ahead of every error callback, always on the main
  /// loop.
  engine::Event<const std::string&, std::int64_t, const std::string&> OnApiError;

  /// For any thread.
  bool IsLoggedIn() const;
  virtual void Login() = 0;
  const ResponseResolver& GetResolver() const { return responseResolver.value(); }

  /// Start the routine on this component. An exception from `successCallback` is counted, and
  /// reported to `errorCallback` with the status 500.
  template <class T>
  engine::Routine SendRequest(RequestInfo requestInfo, engine::Callback<Decoded<T>> successCallback,
                              ErrorCallback errorCallback, bool forceAuthen) {
    return Send({std::move(requestInfo), std::nullopt, forceAuthen,
                 Decoding<T>(std::move(successCallback)), std::move(errorCallback)});
  }

  template <class T>
  engine::Routine SendMultiPartFormData(std::vector<engine::FormPart> formData,
                                        RequestInfo requestInfo, bool forceAuthen,
                                        engine::Callback<Decoded<T>> successCallback,
                                        ErrorCallback errorCallback) {
    return Send({std::move(requestInfo), std::move(formData), forceAuthen,
                 Decoding<T>(std::move(successCallback)), std::move(errorCallback)});
  }

  /// For any thread that ends before the client does. `errorCallback` runs on the task's thread.
  Task SendRequestAsync(RequestInfo requestInfo, Task errorCallback);

  void InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t status,
                           const std::string& message, const ErrorCallback& errorCallback);

  virtual void Log(const std::string& message);
  virtual void LogError(const std::string& message);
  virtual void LogWarning(const std::string& message);
  virtual void LogException(const std::exception& exception);
  virtual void LogRequestInfo(const RequestInfo& requestInfo, int responseCode);

 protected:
  /// Makes the senders ready, once the hosts are known.
  void OpenTransport(const IQelResponseResolver& formatters);
  /// Breaks off the requests of other threads, now and from now on.
  void CancelTasks();

  /// Kept in memory only, and never logged. Empty while logged out.
  Guarded<std::string> qelToken;
  /// A thread's request was refused; stays set until a login succeeds.
  bool shouldRelogin = false;

 private:
  struct Exchange {
    RequestInfo request;
    std::optional<std::vector<engine::FormPart>> form;
    bool forceAuthen;
    std::function<void(const std::string& body)> onBody;
    ErrorCallback onError;
  };

  template <class T>
  std::function<void(const std::string&)> Decoding(engine::Callback<Decoded<T>> onReply) {
    return [this, onReply = std::move(onReply)](const std::string& body) {
      if (onReply) onReply.CallUnguarded(QelSerializer::Deserialize<T>(body, GetResolver()));
    };
  }

  void Update() override;

  engine::Routine Send(Exchange exchange);
  void Handle(const Exchange& exchange, const engine::HttpResponse& response);
  void HandleMultiPartFailure(const Exchange& exchange, const engine::HttpResponse& response);
  void HandleFailure(const Exchange& exchange, const engine::HttpResponse& response);
  void ReportRefusal(const Exchange& exchange, const engine::HttpResponse& response);
  void Report(const Exchange& exchange, std::int64_t status, const std::string& message);

  /// False when the request failed.
  bool SendBlocking(RequestInfo& requestInfo);
  /// Gives the reply to the request's callback, whose exception is counted unless the reply is at
  /// fault, and passed on.
  void HandOver(const RequestInfo& requestInfo, const std::string& body);
  void RequestRelogin();
  /// Leaves `step` for the main loop's next frame.
  void Post(Task step);
  void PostLog(Task step);

  std::optional<ResponseResolver> responseResolver;
  /// When a thread last asked for a login.
  std::optional<engine::DateTime> loginTimestamp;
  std::optional<engine::BlockingHttp> blockingHttp_;
  Guarded<std::vector<Task>> posted_;
};

}  // namespace service_sdk
