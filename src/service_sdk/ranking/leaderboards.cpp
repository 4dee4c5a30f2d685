/*
 * Turns requests for standings, season events, score updates and reward claims into calls to the
 * backend. A URL function gives the address, a ServiceCall carries the request, and the caller's
 * callbacks take the outcome. The three board queries share one helper that rebuilds the raw reply
 * as a LeaderboardInfo, while the event lists go through SendForList. Score updates and claims
 * have no record to deliver, so they end in SendForVerdict. Nothing is kept here between calls.
 */
#include "service_sdk/ranking/leaderboards.h"

#include "service_sdk/ranking/ranking_calls.h"

namespace service_sdk {
namespace {

std::string BoardUrl(const std::string& rest) {
  return DomainHelper::GameUrl("/api/leaderboard/" + rest);
}

std::string SeasonUrl(const std::string& rest) {
  return DomainHelper::GameUrl("/api/leaderboardseason/" + rest);
}

// The raw board holds its rows as texts divided by bars, which the LeaderboardInfo constructor
// splits. One row with fewer than six parts makes that constructor throw, so onComplete gets the
// full board or is not called.
void GetBoard(const std::string& url, const LeaderboardCallback& onComplete,
              const ErrorCallback& errorCallback) {
  // Captured by value, since the parameter is a reference that a later reply could outlive.
  const auto onReply = [onComplete](const std::optional<LeaderboardInfoRaw>& raw) {
    onComplete.CallUnguarded(LeaderboardInfo(Expect(raw)));
  };
  ServiceCall::Get(url).OnError(errorCallback).Send<LeaderboardInfoRaw>(onReply);
}

}  // namespace

std::string QelLeaderboard::GetLeaderboardGlobalUrl() { return BoardUrl("global"); }

std::string QelLeaderboard::GetLeaderboardInCountryUrl() { return BoardUrl("country"); }

std::string QelLeaderboard::UpdateScoreUrl() { return BoardUrl("update"); }

void QelLeaderboard::GetLeaderBoardGlobal(LeaderboardCallback onComplete,
                                          ErrorCallback errorCallback) {
  GetBoard(GetLeaderboardGlobalUrl(), onComplete, errorCallback);
}

void QelLeaderboard::GetLeaderBoardInCountry(LeaderboardCallback onComplete,
                                             ErrorCallback errorCallback) {
  GetBoard(GetLeaderboardInCountryUrl(), onComplete, errorCallback);
}

void QelLeaderboard::UpdateScore(std::int64_t score, engine::Callback<> onComplete,
                                 ErrorCallback errorCallback) {
  ServiceCall::Post(UpdateScoreUrl(), LeaderboardUpdateScoreRequest{score})
      .OnError(errorCallback)
      .SendForVerdict(onComplete);
}

std::string QelLeaderboadSeason::GetEventDataUrl() { return SeasonUrl("events"); }

std::string QelLeaderboadSeason::GetFinishEventsUrl() { return SeasonUrl("finishes"); }

std::string QelLeaderboadSeason::GetLeaderboardUrl(const std::string& eventId) {
  // Encoded as a query value, because a raw id such as "a&b" would end at the ampersand and start
  // a second parameter.
  return SeasonUrl("leaderboard?eventId=" + engine::EncodeQueryValue(eventId));
}

std::string QelLeaderboadSeason::UpdateScoreUrl() { return SeasonUrl("update"); }

std::string QelLeaderboadSeason::ClaimRewardUrl(const std::string& eventId) {
  // Here the id is part of the path, so it needs the other encoding: a slash in it would otherwise
  // add a path level.
  return SeasonUrl("claim/" + engine::EncodePathSegment(eventId));
}

void QelLeaderboadSeason::GetActiveEventsData(
    engine::Callback<const std::vector<EventData>&> onComplete, ErrorCallback errorCallback) {
  SendForList<EventRawData>(ServiceCall::Get(GetEventDataUrl()).OnError(errorCallback), onComplete);
}

void QelLeaderboadSeason::GetFinishEvents(
    engine::Callback<const std::vector<EventFinishedData>&> onComplete,
    ErrorCallback errorCallback) {
  SendForList<EventFinishedRawData>(ServiceCall::Get(GetFinishEventsUrl()).OnError(errorCallback),
                                    onComplete);
}

void QelLeaderboadSeason::GetLeaderBoard(const std::string& eventId, LeaderboardCallback onComplete,
                                         ErrorCallback errorCallback) {
  GetBoard(GetLeaderboardUrl(eventId), onComplete, errorCallback);
}

void QelLeaderboadSeason::UpdateScore(const std::string& eventId, std::int64_t score,
                                      engine::Callback<> onComplete, ErrorCallback errorCallback) {
  // The event id travels in the body beside the score, so one address serves the updates of all
  // seasons.
  ServiceCall::Post(UpdateScoreUrl(), LeaderboardSeasonUpdateScoreRequest{eventId, score})
      .OnError(errorCallback)
      .SendForVerdict(onComplete);
}

void QelLeaderboadSeason::ClaimReward(const std::string& eventId, engine::Callback<> onSuccess,
                                      ErrorCallback errorCallback) {
  ServiceCall::Get(ClaimRewardUrl(eventId)).OnError(errorCallback).SendForVerdict(onSuccess);
}

}  // namespace service_sdk
