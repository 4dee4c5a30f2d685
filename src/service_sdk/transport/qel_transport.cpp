#include "service_sdk/transport/qel_transport.h"

#include "engine/base/exception_log.h"
#include "engine/net/network.h"
#include "service_sdk/transport/constants.h"

namespace service_sdk {
namespace {

using engine::HttpResponse;
using engine::HttpResult;

constexpr const char* kNotLogged = "Not Logged";
constexpr engine::TimeSpan kMinReloginInterval = 5;

/// The body of an error reply.
struct ErrorMessage {
  int StatusCode = 0;
  std::string Message;

  void Describe(engine::Fields& field) {
    field("StatusCode", StatusCode);
    field("Message", Message);
  }
};

std::optional<std::string> MessageOf(const HttpResponse& response) {
  try {
    const std::optional<ErrorMessage> error =
        JsonFormatter<ErrorMessage>().Deserialize(response.body);
    return error ? std::optional(error->Message) : std::nullopt;
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

bool IsSuccessStatus(int status) { return status / 100 == 2; }

/// A reply that could not be read is the backend's fault; any other exception is one of ours.
bool IsFaultOfTheReply(const std::exception& exception) {
  return dynamic_cast<const ReplyError*>(&exception) ||
         dynamic_cast<const engine::JsonError*>(&exception);
}

}  // namespace

bool QelTransport::IsLoggedIn() const {
  return qelToken.With([](const std::string& token) { return !token.empty(); });
}

void QelTransport::OpenTransport(const IQelResponseResolver& formatters) {
  responseResolver.emplace(formatters);
  blockingHttp_.emplace();
}

void QelTransport::CancelTasks() {
  if (blockingHttp_) blockingHttp_->Cancel();
}

engine::Routine QelTransport::Send(Exchange exchange) {
  if (!engine::Network::IsReachable()) {
    Report(exchange, StatusCode::NoNetwork, "Network is not available");
    co_return;
  }
  if (exchange.forceAuthen && !IsLoggedIn()) {
    Report(exchange, StatusCode::NotLogged, kNotLogged);
    co_return;
  }
  RequestInfo& request = exchange.request;
  request.SetTimeout(requestTimeOut);
  const engine::HttpCall call(
      exchange.form ? request.ToMultiPartRequest(std::move(*exchange.form), qelToken.Get())
                    : request.ToEngineRequest(qelToken.Get()));
  co_await call.Finished();
  try {
    Handle(exchange, call.Response());
  } catch (const std::exception& exception) {
    if (!IsFaultOfTheReply(exception)) {
      engine::ReportFailure(fmt::format("reply callback: {}", exception.what()));
    }
    Report(exchange, StatusCode::Exception, exception.what());
    LogException(exception);
  }
}

void QelTransport::Handle(const Exchange& exchange, const HttpResponse& response) {
  LogRequestInfo(exchange.request, response.status);
  if (response.result == HttpResult::Success) {
    exchange.onBody(response.body);
  } else if (exchange.form) {
    HandleMultiPartFailure(exchange, response);
  } else {
    HandleFailure(exchange, response);
  }
}

void QelTransport::HandleFailure(const Exchange& exchange, const HttpResponse& response) {
  if (response.result == HttpResult::ConnectionError) {
    Report(exchange, StatusCode::ConnectionError, "Connection Error");
  } else if (response.status == StatusCode::Unauthorized) {
    Report(exchange, StatusCode::Unauthorized, "Unauthorized");
    qelToken.Exchange("");
    Login();
  } else if (response.status == StatusCode::Maintain) {
    qelToken.Exchange("");
    const std::string message = MessageOf(response).value_or("");
    OnMaintain(message);
    Report(exchange, StatusCode::Maintain, message);
  } else {
    ReportRefusal(exchange, response);
  }
}

void QelTransport::HandleMultiPartFailure(const Exchange& exchange, const HttpResponse& response) {
  if (response.status == StatusCode::Unauthorized) {
    // Reported like any other refusal, so that the caller does not wait for ever.
    Report(exchange, StatusCode::Unauthorized, "Unauthorized");
    qelToken.Exchange("");
    Login();
  } else {
    ReportRefusal(exchange, response);
  }
}

void QelTransport::ReportRefusal(const Exchange& exchange, const HttpResponse& response) {
  try {
    const std::string message = MessageOf(response).value_or(response.error);
    Report(exchange, response.status, message);
    LogError(message);
  } catch (const std::exception& exception) {
    Report(exchange, response.status, exchange.form ? response.error : exception.what());
    LogError(response.error);
  }
}

void QelTransport::Report(const Exchange& exchange, std::int64_t status,
                          const std::string& message) {
  InvokeErrorCallback(exchange.request, status, message, exchange.onError);
}

void QelTransport::InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t status,
                                       const std::string& message,
                                       const ErrorCallback& errorCallback) {
  OnApiError(requestInfo.GetApiUrl(), status, message);
  errorCallback.CallUnguarded(status, message);
}

Task QelTransport::SendRequestAsync(RequestInfo requestInfo, Task errorCallback) {
  return [this, request = std::move(requestInfo), onError = std::move(errorCallback)]() mutable {
    try {
      if (SendBlocking(request)) return;
    } catch (const std::exception& exception) {
      PostLog([this, error = std::runtime_error(exception.what())] { LogException(error); });
    }
    if (onError) onError();
  };
}

bool QelTransport::SendBlocking(RequestInfo& requestInfo) {
  const std::string token = qelToken.Get();
  if (token.empty()) {
    Post([=, this] { InvokeErrorCallback(requestInfo, StatusCode::Unauthorized, kNotLogged, {}); });
    return false;
  }
  requestInfo.SetTimeout(requestTimeOut);
  const HttpResponse response = blockingHttp_.value().Send(requestInfo.ToHttpRequestMessage(token));
  if (response.result == HttpResult::ConnectionError ||
      response.result == HttpResult::ReceiveError) {
    throw std::runtime_error(response.error);
  }
  PostLog([this, requestInfo, status = response.status] { LogRequestInfo(requestInfo, status); });
  if (IsSuccessStatus(response.status)) {
    if (requestInfo.callback) HandOver(requestInfo, response.body);
    return true;
  }
  if (response.status == StatusCode::Unauthorized) {
    Post([this] { RequestRelogin(); });
  } else {
    PostLog([this, reason = response.reason] { LogError(reason); });
  }
  return false;
}

void QelTransport::HandOver(const RequestInfo& requestInfo, const std::string& body) {
  try {
    requestInfo.callback(body);
  } catch (const std::exception& exception) {
    // Counted on the main loop, as the routine sender counts it.
    if (!IsFaultOfTheReply(exception)) {
      Post([what = fmt::format("reply callback: {}", exception.what())] {
        engine::ReportFailure(what);
      });
    }
    throw;
  }
}

void QelTransport::RequestRelogin() {
  const engine::DateTime now = engine::Time::Now();
  // A clock that was set back must not put the login off.
  if (loginTimestamp && std::abs(now - *loginTimestamp) <= kMinReloginInterval) return;
  loginTimestamp = now;
  shouldRelogin = true;
}

void QelTransport::Post(Task step) {
  posted_.With([&step](std::vector<Task>& steps) { steps.push_back(std::move(step)); });
}

void QelTransport::PostLog(Task step) {
  if (logRuntime) Post(std::move(step));
}

void QelTransport::Update() {
  for (const Task& step : posted_.Exchange({})) step();
}

void QelTransport::Log(const std::string& message) {
  if (logRuntime) engine::Log("{}", message);
}

void QelTransport::LogError(const std::string& message) {
  if (logRuntime) engine::LogError("{}", message);
}

void QelTransport::LogWarning(const std::string& message) {
  if (logRuntime) engine::LogWarning("{}", message);
}

void QelTransport::LogException(const std::exception& exception) {
  if (logRuntime) engine::LogException("backend client", exception.what());
}

void QelTransport::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) {
  Log(fmt::format("{}: {} send {} bytes \n{}", requestInfo.GetApiUrl(), responseCode,
                  requestInfo.bodyRaw.size(), requestInfo.GetDataString()));
}

}  // namespace service_sdk
