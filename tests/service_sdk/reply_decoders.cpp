/*
 * Runs one byte string through the MessagePack, JSON, number and link readers, each on its own, so
 * that a refusal by one does not keep the bytes from the next. Attempt swallows the refusals, and
 * whatever else is thrown reaches the caller, where the test counts it as a failure.
 */
#include "service_sdk/reply_decoders.h"

#include "service_sdk/ads/qel_ads.h"
#include "service_sdk/ads/qel_ads_store.h"
#include "service_sdk/app/qel_app.h"
#include "service_sdk/app/validator_gift_code.h"
#include "service_sdk/client/config_response.h"
#include "service_sdk/client/login_response.h"
#include "service_sdk/codecs/json_helper.h"
#include "service_sdk/mail/qel_mail_box.h"
#include "service_sdk/ranking/leaderboards.h"
#include "service_sdk/ranking/ranking_events.h"
#include "service_sdk/users/qel_user.h"
#include "service_sdk/utilities/text.h"

namespace service_sdk {
namespace {

// Only std::runtime_error and what derives from it is swallowed. A std::logic_error, such as
// std::out_of_range from an unchecked at(), passes through.
template <class Step>
void Attempt(Step step) {
  try {
    step();
  } catch (const std::runtime_error&) {
  }
}

/// What is read must be writable too, since applications log it.
template <class... Records>
void DecodeAs(const engine::JsonNode& node) {
  // Each record type starts from a fresh default value and has its own Attempt, so a refused
  // ConfigResponse still leaves LoginResponse to be tried.
  const auto decode = [&node](auto record) {
    Attempt([&] {
      engine::ReadJson(node, record);
      engine::ToJson(record);
    });
  };
  (decode(Records()), ...);
}

// For replies that are read in a raw shape first. The constructor of Record takes the raw fields
// apart, so it runs inside the same Attempt as the reading.
template <class Record, class Raw>
void BuildFrom(const engine::JsonNode& node) {
  Attempt([&node] {
    Raw raw;
    engine::ReadJson(node, raw);
    engine::ToJson(Record(raw));
  });
}

void DecodeJson(const engine::JsonNode& node) {
  DecodeAs<ConfigResponse, LoginResponse, UpdateInfo, UserProperties,
           ValidatorGiftCode::GiftCodeResult, QelMailBox::MailNumnberInfo, QelAds::AdsConfig,
           Campaign, QelAdsStore>(node);
  BuildFrom<LeaderboardInfo, LeaderboardInfoRaw>(node);
  BuildFrom<QelEventProgress::EventData, QelEventProgress::EventRawData>(node);
  BuildFrom<QelEventProgress::EventFinishedData, QelEventProgress::EventFinishedRawData>(node);
  BuildFrom<QelLeaderboadSeason::EventFinishedData, QelLeaderboadSeason::EventFinishedRawData>(
      node);
}

void DecodeMails(std::string_view bytes) {
  const auto mails = MailBoxItemFormatter().Deserialize(bytes);
  for (const MailBoxItem& mail : *mails) mail.GetCreatedAtTime().ToCalendar();
}

}  // namespace

void DecodeAsEveryReply(std::string_view bytes) {
  Attempt([bytes] { engine::FromMessagePack<LoginResponse>(bytes); });
  Attempt([bytes] { engine::FromMessagePack<QelMailBox::Mails>(bytes); });
  // Text that is no JSON is refused once here, before any record is tried.
  Attempt([bytes] { DecodeJson(engine::JsonNode::Parse(bytes)); });
  Attempt([bytes] { DecodeMails(bytes); });
  // These two run outside Attempt, so even a std::runtime_error from them escapes.
  ParseWhole<std::int64_t>(bytes);
  QelUser::GetReferrer(std::string(bytes));
}

}  // namespace service_sdk
