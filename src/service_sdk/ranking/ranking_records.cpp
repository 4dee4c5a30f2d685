/*
 * Converts the compact texts of ranking replies into typed records and names the JSON keys of
 * these records. Each constructor reads its text from left to right through Parts, so the order of
 * its statements is the row format itself. A missing part throws, whereas a part that is not a
 * number becomes 0.
 */
#include "service_sdk/ranking/ranking_records.h"

#include <stdexcept>

#include "service_sdk/codecs/qel_serializer.h"
#include "service_sdk/utilities/text.h"

namespace service_sdk {
namespace {

/// Walks along a text whose parts are separated by bars.
class Parts {
 public:
  explicit Parts(const std::string& text) : parts_(Split(text, '|')) {}

  bool HasMore() const { return next_ < parts_.size(); }
  // The reference points into parts_, so it must be copied before the Parts object goes; the
  // constructors below do so by assignment.
  const std::string& Next() {
    if (!HasMore()) throw ReplyError("A row has too few parts");
    return parts_[next_++];
  }
  // Uses up the part even if it does not parse, which keeps later parts aligned.
  template <class Integer>
  Integer NextNumber() {
    return ParseWhole<Integer>(Next()).value_or(0);
  }

 private:
  std::vector<std::string> parts_;
  std::size_t next_ = 0;
};

}  // namespace

RewardTopData::RewardTopData(const RewardTopRawData& raw) : reward(raw.reward) {
  // "1|10" gives 1 and 10, "1|x" gives 1 and 0, and "1" alone throws at the second number.
  Parts parts(raw.topRange);
  fromTop = parts.NextNumber<int>();
  toTop = parts.NextNumber<int>();
}

UserData::UserData(const std::string& row) {
  Parts parts(row);
  userId = parts.Next();
  userName = parts.Next();
  avatar = parts.Next();
  score = parts.NextNumber<int>();
  // The presence of a fifth part is enough; its content is not looked at.
  isSelf = parts.HasMore();
}

LeaderboardItem::LeaderboardItem(const std::string& row) {
  Parts parts(row);
  countryCode = parts.Next();
  country = parts.Next();
  userId = parts.Next();
  userName = parts.Next();
  avatar = parts.Next();
  score = parts.NextNumber<std::int64_t>();
  // Here the content counts: a seventh part of "0" marks the player, while "1" does not. HasMore
  // comes first because Next would throw on the usual row of six.
  isSelf = parts.HasMore() && parts.Next() == "0";
}

void RewardTopRawData::Describe(engine::Fields& field) {
  field("topRange", topRange);
  field("reward", reward);
}

void RewardTopData::Describe(engine::Fields& field) {
  field("fromTop", fromTop);
  field("toTop", toTop);
  field("reward", reward);
}

void UserData::Describe(engine::Fields& field) {
  field("userId", userId);
  field("userName", userName);
  field("avatar", avatar);
  field("score", score);
  field("isSelf", isSelf);
}

void LeaderboardItem::Describe(engine::Fields& field) {
  field("countryCode", countryCode);
  field("country", country);
  field("userId", userId);
  field("userName", userName);
  field("avatar", avatar);
  field("score", score);
  field("isSelf", isSelf);
}

// The key is "username" in lower case, unlike the "userName" of the rows.
void LeaderboardStanding::Describe(engine::Fields& field) {
  field("username", username);
  field("avatar", avatar);
  field("score", score);
  field("rank", rank);
  field("limit", limit);
}

// Both the raw and the built finished event call this before adding their own list of players.
void EventOutcome::Describe(engine::Fields& field) {
  field("id", id);
  field("top", top);
  field("reward", reward);
  field("milestones", milestones);
}

void SeasonOutcome::Describe(engine::Fields& field) {
  field("id", id);
  field("rank", rank);
  field("reward", reward);
}

}  // namespace service_sdk
