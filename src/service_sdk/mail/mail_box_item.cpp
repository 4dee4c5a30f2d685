#include "service_sdk/mail/mail_box_item.h"

#include "service_sdk/codecs/json_helper.h"

namespace service_sdk {

void MailBoxItem::Describe(engine::Fields& field) {
  field("id", id);
  field("title", title);
  field("body", body);
  field("type", type);
  field("reward", reward);
  field("rewardType", rewardType);
  field("link", link);
  field("createdAt", createdAt);
  field("expiredAt", expiredAt);
  field("read", read);
  field("used", used);
  field("metaData", metaData);
}

std::optional<std::vector<MailBoxItem>> MailBoxItemFormatter::Deserialize(
    std::string_view buffer) const {
  return JsonHelper::ArrayFromJson<MailBoxItem>(buffer.empty() ? "[]" : buffer);
}

}  // namespace service_sdk
