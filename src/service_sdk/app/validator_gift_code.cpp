#include "service_sdk/app/validator_gift_code.h"

#include "service_sdk/client/service_call.h"

namespace service_sdk {

void ValidatorGiftCode::RedeemGiftCode(const std::string& giftCode,
                                       engine::Callback<const std::string&> successCallback,
                                       engine::Callback<const std::string&> errorCallback) {
  if (!QelCoreBase::GetInstance()) return;
  if (IsBlank(giftCode)) {
    engine::LogError("giftCode is null or empty!!");
    return errorCallback("giftCode is blank!!");
  }
  const auto onReply = [=](const std::optional<GiftCodeResult>& reply) {
    try {
      if (Expect(reply).code == GiftCodeResult::kRefused) {
        errorCallback.CallUnguarded(reply->result.message);
      } else {
        successCallback.CallUnguarded(reply->result.gift);
      }
    } catch (const std::exception&) {
      errorCallback.CallUnguarded("Server error!");
    }
  };
  const std::string api = "/api/giftcode/sdk/check/" + engine::EncodePathSegment(giftCode);
  ServiceCall::Get(DomainHelper::MainUrl(api)).OnError(errorCallback).Send<GiftCodeResult>(onReply);
}

}  // namespace service_sdk
