/*
 * Declares the static entry points for the lasting leaderboards and for the seasonal ones. Both
 * deliver a board as the same LeaderboardInfo, so one display can serve the two. A season is
 * addressed by the id found in its event data, so a caller normally lists the events first and
 * then asks for a board, sends a score or claims.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service_sdk/ranking/ranking_records.h"
#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

using LeaderboardCallback = engine::Callback<const LeaderboardInfo&>;

/// The global leaderboard, and that of the country in which the backend finds the player.
class QelLeaderboard {
 public:
  // The JSON body of a score update, with "score" as its one key. No event id is needed, unlike in
  // the season's request.
  struct LeaderboardUpdateScoreRequest {
    std::int64_t score = 0;

    void Describe(engine::Fields& field) { field("score", score); }
  };

  static void GetLeaderBoardGlobal(LeaderboardCallback onComplete, ErrorCallback errorCallback);
  static void GetLeaderBoardInCountry(LeaderboardCallback onComplete, ErrorCallback errorCallback);
  // onComplete brings no data, so a caller who wants the new rank has to fetch a board again
  // afterwards.
  static void UpdateScore(std::int64_t score, engine::Callback<> onComplete,
                          ErrorCallback errorCallback);

  static std::string GetLeaderboardGlobalUrl();
  static std::string GetLeaderboardInCountryUrl();
  static std::string UpdateScoreUrl();
};

/// Leaderboards that last a season and then pay rewards.
class QelLeaderboadSeason {
 public:
  using EventRawData = RankingEvent<RankingKind::Season, RewardTopRawData>;
  using EventData = RankingEvent<RankingKind::Season, RewardTopData>;
  using EventFinishedRawData = FinishedRawData<SeasonOutcome>;
  using EventFinishedData = FinishedData<SeasonOutcome, LeaderboardItem>;
  using LeaderboardSeasonUpdateScoreRequest = ScoreUpdate<std::int64_t>;

  // Season events leave triggerPoint and milestones empty, because EventTerms does not describe
  // those two for this kind.
  static void GetActiveEventsData(engine::Callback<const std::vector<EventData>&> onComplete,
                                  ErrorCallback errorCallback);
  // The top players arrive as texts and are delivered as LeaderboardItem, with the same row format
  // as on a board.
  static void GetFinishEvents(engine::Callback<const std::vector<EventFinishedData>&> onComplete,
                              ErrorCallback errorCallback);
  static void GetLeaderBoard(const std::string& eventId, LeaderboardCallback onComplete,
                             ErrorCallback errorCallback);
  static void UpdateScore(const std::string& eventId, std::int64_t score,
                          engine::Callback<> onComplete, ErrorCallback errorCallback);
  static void ClaimReward(const std::string& eventId, engine::Callback<> onSuccess,
                          ErrorCallback errorCallback);

  static std::string GetEventDataUrl();
  static std::string GetFinishEventsUrl();
  static std::string GetLeaderboardUrl(const std::string& eventId);
  static std::string UpdateScoreUrl();
  static std::string ClaimRewardUrl(const std::string& eventId);
};

}  // namespace service_sdk
