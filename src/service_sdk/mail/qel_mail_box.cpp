#include "service_sdk/mail/qel_mail_box.h"

#include "service_sdk/client/service_call.h"

namespace service_sdk {
namespace {

using engine::EncodePathSegment;
using engine::EncodeQueryValue;

ServiceCall Get(const std::string& api, const ErrorCallback& errorCallback) {
  return ServiceCall::Get(DomainHelper::GameUrl(api)).OnError(errorCallback);
}

bool IsOne(const std::string& reply) { return ParseWhole<int>(reply) == 1; }

}  // namespace

void QelMailBox::GetMailCount(engine::Callback<std::int64_t> onComplete,
                              ErrorCallback errorCallback) {
  const auto onReply = [onComplete](const std::string& reply) {
    onComplete.CallUnguarded(ParseWhole<std::int64_t>(reply).value_or(0));
  };
  Get("/api/mail/count/all", errorCallback).Send(onReply);
}

void QelMailBox::GetMailNumber(engine::Callback<const std::optional<MailNumnberInfo>&> onComplete,
                               ErrorCallback errorCallback) {
  const auto onReply = [onComplete](const std::optional<MailNumnberInfo>& numbers) {
    try {
      onComplete.CallUnguarded(numbers);
    } catch (const std::exception& exception) {
      QelCoreBase::GetInstance()->LogException(exception);
    }
  };
  Get("/api/mail/mailnumber", errorCallback).Send<MailNumnberInfo>(onReply);
}

void QelMailBox::GetMails(engine::Callback<const std::optional<Mails>&> onComplete,
                          const std::string& lang, ErrorCallback errorCallback) {
  Get("/api/mail/all?lang=" + EncodeQueryValue(lang), errorCallback)
      .Send<Mails>(PassTo(onComplete));
}

void QelMailBox::ReadMail(const std::string& mailId, engine::Callback<> onSuccess,
                          ErrorCallback errorCallback) {
  Get("/api/mail/read/" + EncodePathSegment(mailId), errorCallback)
      .SendForVerdict(onSuccess, IsOne);
}

void QelMailBox::UseMail(const std::string& mailId, engine::Callback<> onSuccess,
                         ErrorCallback errorCallback) {
  Get("/api/mail/use/" + EncodePathSegment(mailId), errorCallback).SendForVerdict(onSuccess, IsOne);
}

void QelMailBox::SubmitInput(const std::string& mailId, const std::string& inputValue,
                             engine::Callback<> onSuccess, ErrorCallback errorCallback) {
  const std::string api = fmt::format("/api/mail/processInput/{}?inputValue={}",
                                      EncodePathSegment(mailId), EncodeQueryValue(inputValue));
  Get(api, errorCallback).SendForVerdict(onSuccess, IsOne);
}

void QelMailBox::ActivatedTriggerPoint(const std::string& triggerPoint,
                                       engine::Callback<> onSuccess, ErrorCallback errorCallback) {
  Get("/api/mail/activated/" + EncodePathSegment(triggerPoint), errorCallback)
      .SendForVerdict(onSuccess, IsOne);
}

void QelMailBox::DeleteMails(const std::vector<std::string>& mailIds, engine::Callback<> onSuccess,
                             ErrorCallback errorCallback) {
  ServiceCall::Post(DomainHelper::GameUrl("/api/mail/delete"), mailIds)
      .OnError(errorCallback)
      .SendForVerdict(onSuccess, IsOne);
}

}  // namespace service_sdk
