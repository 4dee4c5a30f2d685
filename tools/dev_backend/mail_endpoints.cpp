#include <algorithm>
#include <array>

#include "endpoints.h"

namespace dev_backend {
namespace {

enum MailType { kNormal = 1, kReward, kOpenLink, kInput };
constexpr std::array kTypeNames{"Normal", "Reward", "OpenLink", "Input"};
constexpr int kDaysKept = 30;

Json Mail(const std::string& id, MailType type, const std::string& title) {
  return {{"id", id},
          {"title", title},
          {"body", "From the development backend."},
          {"type", type},
          {"reward", type == kReward ? "coin:100" : ""},
          {"rewardType", type == kReward ? "currency" : ""},
          {"link", type == kOpenLink ? "https://example.com/news" : ""},
          {"createdAt", TicksNow()},
          {"expiredAt", TicksNow() + kDaysKept * kTicksPerDay},
          {"read", false},
          {"used", false},
          {"metaData", ""}};
}

Json& MailsOf(const Call& call) {
  Json& mails = call.user->mails;
  if (mails.is_null()) {
    mails = {Mail("m1", kNormal, "Welcome"), Mail("m2", kReward, "A gift for you"),
             Mail("m3", kOpenLink, "What is new"), Mail("m4", kInput, "Your address, please")};
  }
  return mails;
}

Reply CountByType(const Call& call) {
  const Json& mails = MailsOf(call);
  Json numbers;
  for (int type = kNormal; type <= kInput; ++type) {
    numbers[kTypeNames[type - kNormal]] = std::count_if(
        mails.begin(), mails.end(), [type](const Json& mail) { return mail["type"] == type; });
  }
  numbers["Total"] = mails.size();
  return numbers;
}

/// A mail can be read again, but used only once.
Endpoints::Handler Marking(std::string flag) {
  return [flag](const Call& call) {
    for (Json& mail : MailsOf(call)) {
      if (mail["id"] != call.PathValue()) continue;
      return Reply::Verdict(std::exchange(mail[flag], true) == false || flag == "read");
    }
    return Reply::Verdict(false);
  };
}

Reply Activate(const Call& call) {
  const std::string point = call.PathValue();
  const bool isFirst = call.user->spent.insert("trigger " + point).second;
  if (isFirst) MailsOf(call).push_back(Mail("at_" + point, kReward, "You reached " + point));
  return Reply::Verdict(isFirst);
}

Reply Delete(const Call& call) {
  const std::set<std::string> ids = call.Body();
  auto& mails = MailsOf(call).get_ref<Json::array_t&>();
  std::erase_if(mails, [&ids](const Json& mail) { return ids.contains(mail["id"]); });
  return "1";
}

}  // namespace

void AddMailEndpoints(Endpoints& api) {
  api.Get("/api/mail/count/all",
          [](const Call& call) { return std::to_string(MailsOf(call).size()); });
  api.Get("/api/mail/mailnumber", CountByType);
  api.Get("/api/mail/all", [](const Call& call) { return Reply(MailsOf(call)); });
  api.Get("/api/mail/read/(.+)", Marking("read"));
  api.Get("/api/mail/use/(.+)", Marking("used"));
  api.Get("/api/mail/processInput/(.+)", Marking("used"));
  api.Get("/api/mail/activated/(.+)", Activate);
  api.Post("/api/mail/delete", Delete);
}

}  // namespace dev_backend
