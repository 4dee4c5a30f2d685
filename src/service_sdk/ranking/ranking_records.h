#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace service_sdk {

/// Builds the application's record of each raw one. The constructors below throw on a row or range
/// with too few parts; a number that does not parse stays 0.
template <class Record, class Raw>
std::vector<Record> BuildAll(const std::vector<Raw>& raws) {
  return std::vector<Record>(raws.begin(), raws.end());
}

struct RewardTopRawData {
  /// "from|to".
  std::string topRange;
  std::string reward;

  void Describe(engine::Fields& field);
};

struct RewardTopData {
  RewardTopData() = default;
  explicit RewardTopData(const RewardTopRawData& raw);
  void Describe(engine::Fields& field);

  int fromTop = 0;
  int toTop = 0;
  std::string reward;
};

/// A player in a ranking event.
struct UserData {
  UserData() = default;
  /// "userId|userName|avatar|score", with a fifth part on the asking player's row.
  explicit UserData(const std::string& row);
  void Describe(engine::Fields& field);

  std::string userId;
  std::string userName;
  std::string avatar;
  int score = 0;
  bool isSelf = false;
};

/// A player on a leaderboard.
struct LeaderboardItem {
  LeaderboardItem() = default;
  /// "countryCode|country|userId|userName|avatar|score", with "|0" on the asking player's row.
  explicit LeaderboardItem(const std::string& row);
  void Describe(engine::Fields& field);

  std::string countryCode;
  std::string country;
  std::string userId;
  std::string userName;
  std::string avatar;
  std::int64_t score = 0;
  bool isSelf = false;
};

/// The asking player's standing.
struct LeaderboardStanding {
  std::string username;
  std::string avatar;
  std::int64_t score = 0;
  int rank = 0;
  int limit = 0;

  void Describe(engine::Fields& field);
};

enum class RankingKind { Season, Timeline, Progress };

/// What the backend says about an event, apart from its rewards. The SDK interprets none of it.
template <RankingKind kKind>
struct EventTerms {
  std::string id;
  std::string scoreType;
  /// Of progress events only.
  std::string triggerPoint;
  int eventType = 0;
  std::int64_t endTime = 0;
  std::int64_t endClaimTime = 0;
  /// Not of seasons.
  std::string milestones;

  void Describe(engine::Fields& field) {
    field("id", id);
    field("scoreType", scoreType);
    if (kKind == RankingKind::Progress) field("triggerPoint", triggerPoint);
    field("eventType", eventType);
    field("endTime", endTime);
    field("endClaimTime", endClaimTime);
    if (kKind != RankingKind::Season) field("milestones", milestones);
  }
};

/// An event with its rewards, raw or built.
template <RankingKind kKind, class Reward>
struct RankingEvent : EventTerms<kKind> {
  RankingEvent() = default;
  template <class Raw>
  explicit RankingEvent(const RankingEvent<kKind, Raw>& raw)
      : EventTerms<kKind>(raw), rewards(BuildAll<Reward>(raw.rewards)) {}

  void Describe(engine::Fields& field) {
    EventTerms<kKind>::Describe(field);
    field("rewards", rewards);
  }

  std::vector<Reward> rewards;
};

/// A standing with the rows around it, raw or built.
template <class Row>
struct BasicLeaderboardInfo : LeaderboardStanding {
  BasicLeaderboardInfo() = default;
  template <class Raw>
  explicit BasicLeaderboardInfo(const BasicLeaderboardInfo<Raw>& raw)
      : LeaderboardStanding(raw), leaderboard(BuildAll<Row>(raw.leaderboard)) {}

  void Describe(engine::Fields& field) {
    LeaderboardStanding::Describe(field);
    field("leaderboard", leaderboard);
  }

  std::vector<Row> leaderboard;
};

using LeaderboardInfoRaw = BasicLeaderboardInfo<std::string>;
using LeaderboardInfo = BasicLeaderboardInfo<LeaderboardItem>;

/// How a ranking event ended for the player.
struct EventOutcome {
  std::string id;
  int top = 0;
  std::string reward;
  std::string milestones;

  void Describe(engine::Fields& field);
};

struct SeasonOutcome {
  std::string id;
  int rank = 0;
  std::string reward;

  void Describe(engine::Fields& field);
};

template <class Outcome>
struct FinishedRawData : Outcome {
  void Describe(engine::Fields& field) {
    Outcome::Describe(field);
    field("topPlayerRawDatas", topPlayerRawDatas);
  }

  std::vector<std::string> topPlayerRawDatas;
};

template <class Outcome, class Row>
struct FinishedData : Outcome {
  FinishedData() = default;
  explicit FinishedData(const FinishedRawData<Outcome>& raw)
      : Outcome(raw), topPlayerDatas(BuildAll<Row>(raw.topPlayerRawDatas)) {}

  void Describe(engine::Fields& field) {
    Outcome::Describe(field);
    field("topPlayerDatas", topPlayerDatas);
  }

  std::vector<Row> topPlayerDatas;
};

template <class Score>
struct ScoreUpdate {
  std::string eventId;
  Score score = 0;

  void Describe(engine::Fields& field) {
    field("eventId", eventId);
    field("score", score);
  }
};

}  // namespace service_sdk
