#pragma once

#include <map>
#include <optional>
#include <string>

#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

enum class SendySubscribedStatus {
  None,
  Subscribed,
  Unsubscribed,
  Unconfirmed,
  Bounced,
  SoftBounced,
  Complained,
};

/// The newsletter.
class QelSendy {
 public:
  using CustomFields = std::map<std::string, std::string>;

  /// The name may be empty.
  static void Subscribe(const std::string& email, const std::string& name,
                        const std::optional<CustomFields>& customFields,
                        engine::Callback<> onSuccess, ErrorCallback onFail);
  static void UnSubscribe(const std::string& email, engine::Callback<> onSuccess,
                          ErrorCallback onFail);
  static void Delete(const std::string& email, engine::Callback<> onSuccess, ErrorCallback onFail);
  static void CheckSubscribeStatus(const std::string& email,
                                   engine::Callback<SendySubscribedStatus> onComplete,
                                   ErrorCallback onFail);
};

}  // namespace service_sdk
