// The client's remote settings, login and server clock.

#include <limits>

#include "engine/net/network.h"
#include "engine/tween/tween.h"
#include "service_sdk/client/qel_core_base.h"
#include "service_sdk/utilities/ticks.h"

namespace service_sdk {
namespace {

constexpr int kConfigTimeout = 3;
constexpr double kNetworkCheckInterval = 2;
constexpr double kReloginCheckInterval = 0.1;
constexpr float kLoginRetryDelay = 10;

std::int64_t TicksSinceStartUp() {
  return engine::Truncate<std::int64_t>(engine::Time::Elapsed(engine::Clock::Real)) *
         kTicksPerSecond;
}

void ReplaceIfPositive(int& setting, int value) {
  if (value > 0) setting = value;
}

}  // namespace

void QelCoreBase::GetConfig(engine::Callback<const ConfigResponse&> onSuccess,
                            const std::string& deviceId) {
  loginInfo = GetLoginInfo(appId);
  if (!deviceId.empty()) loginInfo->deviceId = deviceId;
  RequestInfo request(
      fmt::format("{}?appId={}&deviceId={}&platform={}", DomainHelper::GetConfigUrl(),
                  engine::EncodeQueryValue(loginInfo->appId),
                  engine::EncodeQueryValue(loginInfo->deviceId), static_cast<int>(loginInfo->os)),
      "GET");
  request.SetTimeout(kConfigTimeout);
  StartRoutine(FetchConfig(std::move(request), std::move(onSuccess)));
}

engine::Routine QelCoreBase::FetchConfig(RequestInfo request,
                                         engine::Callback<const ConfigResponse&> onSuccess) {
  while (!engine::Network::IsReachable()) co_await engine::RealSeconds(kNetworkCheckInterval);
  const auto onReply = [this, onSuccess](const std::optional<ConfigResponse>& reply) {
    enableLogError = Expect(reply).enableLogError;
    onSuccess.CallUnguarded(*reply);
  };
  const auto onError = [onSuccess](std::int64_t, const std::string&) { onSuccess({}); };
  co_await SendRequest<ConfigResponse>(std::move(request), {*this, onReply}, {*this, onError},
                                       /*forceAuthen=*/false);
}

void QelCoreBase::SetEnvironment(Environment next) {
  environment = next;
  DomainHelper::SetDomain(environment);
}

const LoginInfo& QelCoreBase::GetLoginInfo() {
  if (!loginInfo) loginInfo = GetLoginInfo(appId);
  return *loginInfo;
}

void QelCoreBase::Init() { Init(GetLoginInfo()); }

void QelCoreBase::Init(const std::string& deviceId) {
  loginInfo = GetLoginInfo(appId);
  loginInfo->deviceId = deviceId;
  Init();
}

void QelCoreBase::Init(LoginInfo info) {
  engine::Log("Qel Environment: {}", engine::NameOf(environment));
  loginInfo = std::move(info);
  DomainHelper::SetDomain(environment);
  qelToken.Exchange("");
  retryCount = loginRetry > 0 ? loginRetry : std::numeric_limits<int>::max();
  Login();
  StartRoutine(Relogin());
}

void QelCoreBase::Login() {
  if (!loginInfo) return;
  loginInfo->appId = Trim(loginInfo->appId);
  if (!loginInfo->IsValid() || retryCount <= 0) return;
  --retryCount;
  const auto onError = [this](std::int64_t status, const std::string& message) {
    LogError(fmt::format("Fail to login: {} {}", status, message));
    if (status == StatusCode::ConnectionError || status == StatusCode::NoNetwork) LoginLater();
  };
  StartRoutine(PostLogin({*this, onError}));
}

void QelCoreBase::LoginLater() {
  engine::DelayedCall(*this, kLoginRetryDelay, [this] { Login(); });
}

engine::Routine QelCoreBase::PostLogin(ErrorCallback errorCallback) {
  RequestInfo request(DomainHelper::GetLoginUrl(), "POST");
  GetRequestResolver().Resolve(request, *loginInfo);
  return SendRequest<LoginResponse>(std::move(request),
                                    {*this, std::bind_front(&QelCoreBase::ProcessLoginInfo, this)},
                                    std::move(errorCallback), /*forceAuthen=*/false);
}

/// Logs in on behalf of the threads, without spending attempts.
engine::Routine QelCoreBase::Relogin() {
  while (loginInfo && loginInfo->IsValid()) {
    if (shouldRelogin) co_await PostLogin({});
    co_await engine::RealSeconds(kReloginCheckInterval);
  }
}

void QelCoreBase::ProcessLoginInfo(const std::optional<LoginResponse>& reply) {
  try {
    if (IsBlank(Expect(reply).accessToken)) return LoginLater();
    OpenSession(*reply);
    OnLoginSuccess();
    StartNewSession();
    SendAppInfo();
    SendEventQueue();
    Log("Qel login succeeded");
  } catch (const std::exception& exception) {
    LoginLater();
    LogException(exception);
  }
}

void QelCoreBase::OpenSession(const LoginResponse& reply) {
  std::string token = reply.accessToken;
  std::erase(token, ' ');
  qelToken.Exchange(std::move(token));
  utcTimeFromStartUp = WrappingSum(reply.utcTime, -TicksSinceStartUp());
  shouldRelogin = false;
  isTest = reply.isTest;
  userId_ = reply.userId;
  isNewUser_ = reply.isNew;

  Constants& constants = Constants::Current();
  ReplaceIfPositive(constants.LogBatchSize, reply.logBatchSize);
  ReplaceIfPositive(constants.DelayTimeSendScore, reply.delayTimeSendScore);
  ReplaceIfPositive(constants.DelaySendTimePlay, reply.delaySendTimePlay);
}

std::int64_t QelCoreBase::GetUTCTimeInTicks() const {
  return WrappingSum(utcTimeFromStartUp, TicksSinceStartUp());
}

}  // namespace service_sdk
