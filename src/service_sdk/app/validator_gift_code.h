#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/json/record.h"

namespace service_sdk {

class ValidatorGiftCode {
 public:
  struct GiftCodeData {
    std::string gift;
    int giftType = 1;
    std::string message = "This giftcode out of quota";

    void Describe(engine::Fields& field) {
      field("gift", gift);
      field("giftType", giftType);
      field("message", message);
    }
  };

  struct GiftCodeResult {
    static constexpr int kRefused = 1;

    int code = 0;
    GiftCodeData result;

    void Describe(engine::Fields& field) {
      field("code", code);
      field("result", result);
    }
  };

  /// One callback gets the gift, the other a message.
  static void RedeemGiftCode(const std::string& giftCode,
                             engine::Callback<const std::string&> successCallback,
                             engine::Callback<const std::string&> errorCallback);
};

}  // namespace service_sdk
