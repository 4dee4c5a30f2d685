#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service_sdk/mail/mail_box_item.h"
#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

/// The player's mailbox. What the backend declines is an error with the status 200.
class QelMailBox {
 public:
  /// How many mails there are of each type.
  struct MailNumnberInfo {
    int Normal = 0;
    int Reward = 0;
    int OpenLink = 0;
    int Input = 0;
    int Total = 0;

    void Describe(engine::Fields& field) {
      field("Normal", Normal);
      field("Reward", Reward);
      field("OpenLink", OpenLink);
      field("Input", Input);
      field("Total", Total);
    }
  };

  using Mails = std::vector<MailBoxItem>;

  /// An unreadable count is 0.
  static void GetMailCount(engine::Callback<std::int64_t> onComplete, ErrorCallback errorCallback);
  /// These two deliver none for an unreadable reply.
  static void GetMailNumber(engine::Callback<const std::optional<MailNumnberInfo>&> onComplete,
                            ErrorCallback errorCallback);
  static void GetMails(engine::Callback<const std::optional<Mails>&> onComplete,
                       const std::string& lang, ErrorCallback errorCallback);

  static void ReadMail(const std::string& mailId, engine::Callback<> onSuccess,
                       ErrorCallback errorCallback);
  static void UseMail(const std::string& mailId, engine::Callback<> onSuccess,
                      ErrorCallback errorCallback);
  static void SubmitInput(const std::string& mailId, const std::string& inputValue,
                          engine::Callback<> onSuccess, ErrorCallback errorCallback);
  /// Reaching a trigger point may release new mails.
  static void ActivatedTriggerPoint(const std::string& triggerPoint, engine::Callback<> onSuccess,
                                    ErrorCallback errorCallback);
  static void DeleteMails(const std::vector<std::string>& mailIds, engine::Callback<> onSuccess,
                          ErrorCallback errorCallback);
};

}  // namespace service_sdk
