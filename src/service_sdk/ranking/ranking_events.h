#pragma once

#include <string>
#include <vector>

#include "service_sdk/ranking/ranking_records.h"
#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

/// What the two kinds of ranking event have in common.
template <RankingKind kKind>
class RankingEvents {
 public:
  using EventRawData = RankingEvent<kKind, RewardTopRawData>;
  using EventData = RankingEvent<kKind, RewardTopData>;
  using EventFinishedRawData = FinishedRawData<EventOutcome>;
  using EventFinishedData = FinishedData<EventOutcome, UserData>;
  using EventScoreUpdateData = ScoreUpdate<int>;

  /// Dropped when the last update of either kind is too recent.
  static void UpdateScore(const std::string& eventId, int score);
  /// Never dropped.
  static void UpdateScoreAndGetLeaderBoard(
      const std::string& eventId, int score,
      engine::Callback<const std::vector<UserData>&> onComplete, ErrorCallback errorCallback);
  static void ClaimReward(const std::string& eventId, engine::Callback<> onSuccess,
                          ErrorCallback errorCallback);
  static void GetFinishEvents(engine::Callback<const std::vector<EventFinishedData>&> onComplete,
                              ErrorCallback errorCallback);

  /// `point` is a trigger point or a rating point.
  static std::string GetEventDataUrl(const std::string& point);
  static std::string SendScoreUrl();
  static std::string GetLeaderboardUrl(const std::string& eventId, int score);
  static std::string ClaimRewardUrl(const std::string& eventId);
  static std::string GetFinishEventsUrl();

 private:
  static constexpr bool kIsProgress = kKind == RankingKind::Progress;
  static constexpr const char* kType = kIsProgress ? "rankingType=2" : "rankingType=1";
};

/// Events that are each bound to a trigger point, a text of the application's choosing.
class QelEventProgress : public RankingEvents<RankingKind::Progress> {
 public:
  /// Calls nothing when there is no such event.
  static void GetEventData(const std::string& triggerPoint,
                           engine::Callback<const EventData&> onEventExist,
                           ErrorCallback errorCallback);
};

/// Events that are open to players from a rating on.
class QelEventTimeline : public RankingEvents<RankingKind::Timeline> {
 public:
  static void GetActiveEventsData(double ratingPoint,
                                  engine::Callback<const std::vector<EventData>&> onComplete,
                                  ErrorCallback errorCallback);
};

}  // namespace service_sdk
