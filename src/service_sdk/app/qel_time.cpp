#include "service_sdk/app/qel_time.h"

#include "service_sdk/client/service_call.h"
#include "service_sdk/utilities/ticks.h"

namespace service_sdk {

void QelTime::GetUTCTime(engine::Callback<engine::DateTime> onSuccess,
                         engine::Callback<const std::string&> onFail) {
  if (const QelCoreBase* client = QelCoreBase::GetInstance(); client && client->IsLoggedIn()) {
    return onSuccess(DateTimeFromTicks(client->GetUTCTimeInTicks()));
  }
  const auto onReply = [onSuccess](const std::string& reply) {
    const std::int64_t ticks = ParseWhole<std::int64_t>(reply).value_or(-1);
    if (ticks >= 0 && ticks <= kLastTick) onSuccess.CallUnguarded(DateTimeFromTicks(ticks));
  };
  ServiceCall::Get(DomainHelper::MainUrl("/api/time/utctime"))
      .WithoutLogin()
      .OnError(onFail)
      .Send(onReply);
}

}  // namespace service_sdk
