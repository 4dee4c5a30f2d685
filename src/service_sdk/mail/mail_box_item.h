#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "service_sdk/codecs/response_formatters.h"
#include "service_sdk/utilities/ticks.h"

namespace service_sdk {

enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

struct MailBoxItem {
  engine::DateTime GetCreatedAtTime() const { return DateTimeFromTicks(createdAt); }
  engine::DateTime GetExpiredAtTime() const { return DateTimeFromTicks(expiredAt); }

  void Describe(engine::Fields& field);
  auto Layout() { return std::tie(id, title, body, type, reward, link, createdAt); }

  std::string id;
  std::string title;
  std::string body;
  MailContentType type{};
  std::string reward;
  std::string rewardType;
  std::string link;
  std::int64_t createdAt = 0;
  std::int64_t expiredAt = 0;
  bool read = false;
  bool used = false;
  std::string metaData;
};

/// Reads a bare JSON array. An empty reply is an empty mailbox.
class MailBoxItemFormatter : public IResponseFormatter<std::vector<MailBoxItem>> {
 public:
  std::optional<std::vector<MailBoxItem>> Deserialize(std::string_view buffer) const override;
};

}  // namespace service_sdk
