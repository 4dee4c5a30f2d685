#include "service_sdk/users/qel_user.h"

#include <map>

#include "engine/net/network.h"
#include "service_sdk/client/service_call.h"
#include "service_sdk/transport/uri_extension.h"

namespace service_sdk {
namespace {

constexpr std::string_view kSetPropertiesApi = "/api/user/set";
constexpr std::string_view kSetCustomDataApi = "/api/user/set/custom/data";

struct UserState {
  /// The write that waits for each endpoint.
  std::map<std::string_view, JsonMap> queueParams;
  engine::RoutineHandle delayRequestRoutine;
  /// The client on which that routine runs.
  engine::Ref<QelCoreBase> waitingClient;
  bool sendDeepLink = false;
};

UserState& State() { return engine::Service<UserState>(); }

bool CanSend() {
  const QelCoreBase* client = QelCoreBase::GetInstance();
  return client && client->IsLoggedIn() && engine::Network::IsReachable();
}

engine::Routine SendWaitingWrites() {
  while (!State().queueParams.empty()) {
    co_await engine::Until(CanSend);
    const auto write = State().queueParams.extract(State().queueParams.begin());
    co_await ServiceCall::Post(DomainHelper::MainUrl(write.key()), write.mapped()).ToRoutine();
  }
}

void Write(std::string_view api, JsonMap parameters) {
  if (CanSend()) return ServiceCall::Post(DomainHelper::MainUrl(api), parameters).Send();
  UserState& state = State();
  state.queueParams[api] = std::move(parameters);
  QelCoreBase* client = QelCoreBase::GetInstance();
  if (state.delayRequestRoutine.IsRunning() && state.waitingClient == client) return;
  state.waitingClient = client;
  client->RestartRoutine(state.delayRequestRoutine, SendWaitingWrites());
}

JsonMap WithNames(JsonMap parameters) {
  if (parameters.erase("") > 0) engine::LogError("Property name is null or empty!!");
  return parameters;
}

/// Names and avatars come back in leaderboard rows, whose parts a bar separates.
bool CheckRowField(const std::string& key, const JsonValue& value) {
  if (key != "name" && key != "avatar") return true;
  if (value.Text().find('|') == std::string::npos) return true;
  engine::LogError("Invalid character in {}", value.Text());
  return false;
}

std::string QueryList(const std::vector<std::string>& values) {
  std::string list;
  for (const std::string& value : values) {
    if (&value != &values.front()) list += ',';
    list += engine::EncodeQueryValue(value);
  }
  return list;
}

std::string ToUpper(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return text;
}

}  // namespace

void QelUser::SetUserProperties(const JsonMap& parameters) {
  if (!QelCoreBase::GetInstance()) return;
  JsonMap kept = WithNames(parameters);
  std::erase_if(kept, [](const auto& entry) { return !CheckRowField(entry.first, entry.second); });
  Write(kSetPropertiesApi, std::move(kept));
}

void QelUser::SetUserProperties(const std::vector<Property>& properties) {
  JsonMap parameters;
  for (const Property& property : properties) {
    parameters[std::string(engine::NameOf(property.name))] = property.value;
  }
  SetUserProperties(parameters);
}

void QelUser::SetCustomData(const JsonMap& parameters) {
  if (QelCoreBase::GetInstance()) Write(kSetCustomDataApi, WithNames(parameters));
}

void QelUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
  std::vector<std::string> names;
  for (const PropertyPreset field : fields) names.emplace_back(engine::NameOf(field));
  ServiceCall::Get(DomainHelper::MainUrl("/api/user/properties?fields=" + QueryList(names)))
      .OnError(errorCallBack)
      .Send(PassTo(onSuccess));
}

void QelUser::GetProperties(engine::Callback<const UserProperties&> onSuccess,
                            ErrorCallback errorCallBack) {
  const QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  const auto onReply = [=](const std::string& reply) {
    if (reply.empty()) return errorCallBack.CallUnguarded(StatusCode::Ok, "Not Found Data");
    try {
      onSuccess.CallUnguarded(engine::FromJson<UserProperties>(reply));
    } catch (const engine::JsonError& error) {
      errorCallBack.CallUnguarded(StatusCode::Ok, error.what());
    }
  };
  GetProperties({}, {*client, onReply}, errorCallBack);
}

void QelUser::GetCustomData(const std::vector<std::string>& keys, TextCallback onSuccess,
                            ErrorCallback errorCallBack) {
  ServiceCall::Get(DomainHelper::MainUrl("/api/user/get/custom/data?keys=" + QueryList(keys)))
      .OnError(errorCallBack)
      .Send(PassTo(onSuccess));
}

void QelUser::GetInviteCode(TextCallback onComplete) {
  ServiceCall::Get(DomainHelper::GameUrl("/api/user/inviteCode"))
      .Send([onComplete](const std::string& code) { onComplete.CallUnguarded(ToUpper(code)); });
}

void QelUser::GetInviteCount(engine::Callback<int> onComplete) {
  const auto onReply = [onComplete](const std::string& reply) {
    if (const std::optional<int> count = ParseWhole<int>(reply)) onComplete.CallUnguarded(*count);
  };
  ServiceCall::Get(DomainHelper::GameUrl("/api/user/inviteCount")).Send(onReply);
}

void QelUser::GetInviteLink(TextCallback onComplete) {
  ServiceCall::Get(DomainHelper::GameUrl("/api/user/inviteLink")).Send(PassTo(onComplete));
}

void QelUser::GetInviteReferrerCode(TextCallback onComplete) {
  const QelCoreBase* client = QelCoreBase::GetInstance();
  if (!client) return;
  const auto onCode = [onComplete](const std::string& code) {
    onComplete.CallUnguarded(GetInviteReferrerCode(code));
  };
  GetInviteCode({*client, onCode});
}

std::string QelUser::GetInviteReferrerCode(const std::string& inviteCode) {
  return engine::EncodeFormValue("inviteCode=" + inviteCode);
}

std::string QelUser::GetReferrer(const std::string& link) {
  const auto referrer = UriExtension::GetQueryParamValue(engine::Url::Parse(link), "referrer");
  return engine::DecodeQueryValue(referrer.value_or(""));
}

void QelUser::LogInstallReferrer(const std::string& referrer) {
  if (referrer.empty()) return;
  const std::string api = "/api/user/log/referrer?referrer=" + engine::EncodeQueryValue(referrer);
  ServiceCall::Get(DomainHelper::MainUrl(api)).Send();
}

void QelUser::SendDeepLink(const std::string& deepLink) {
  const QelCoreBase* client = QelCoreBase::GetInstance();
  if (State().sendDeepLink || deepLink.empty() || !client || !client->IsLoggedIn()) return;
  LogInstallReferrer(UriExtension::GetQuery(engine::Url::Parse(deepLink)));
  State().sendDeepLink = true;
}

}  // namespace service_sdk
