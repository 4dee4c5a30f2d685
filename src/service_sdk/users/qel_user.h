#pragma once

#include <string>
#include <vector>

#include "service_sdk/transport/error_callback.h"
#include "service_sdk/users/user_properties.h"

namespace service_sdk {

/// The player's profile on the backend.
class QelUser {
 public:
  using TextCallback = engine::Callback<const std::string&>;

  /// Without a login or a network, the latest write of each of the two kinds waits for them.
  static void SetUserProperties(const JsonMap& parameters);
  static void SetUserProperties(const std::vector<Property>& properties);
  static void SetCustomData(const JsonMap& parameters);

  /// `onSuccess` gets JSON. No fields means all.
  static void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack);
  static void GetProperties(engine::Callback<const UserProperties&> onSuccess,
                            ErrorCallback errorCallBack);
  static void GetCustomData(const std::vector<std::string>& keys, TextCallback onSuccess,
                            ErrorCallback errorCallBack);

  /// In upper case.
  static void GetInviteCode(TextCallback onComplete);
  static void GetInviteCount(engine::Callback<int> onComplete);
  static void GetInviteLink(TextCallback onComplete);
  /// The invite code as the referrer of a store link.
  static void GetInviteReferrerCode(TextCallback onComplete);
  static std::string GetInviteReferrerCode(const std::string& inviteCode);

  /// The referrer that a dynamic link carries, or "".
  static std::string GetReferrer(const std::string& link);
  static void LogInstallReferrer(const std::string& referrer);
  /// Reports the query of the first link that arrives in a run while logged in.
  static void SendDeepLink(const std::string& deepLink);
};

}  // namespace service_sdk
