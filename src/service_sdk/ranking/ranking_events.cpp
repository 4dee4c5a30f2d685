/*
 * Serves two kinds of ranking event from one template, in which the kind picks the query
 * parameters. The shared methods send scores, claim rewards and list finished events; the two
 * derived classes add the query for running events, whose reply is a single event for progress and
 * a list for timelines. Both kinds consult the same client about when a score may be sent.
 */
#include "service_sdk/ranking/ranking_events.h"

#include "service_sdk/ranking/ranking_calls.h"

namespace service_sdk {
namespace {

std::string RankingUrl(const std::string& rest) {
  return DomainHelper::GameUrl("/api/sdk/ranking/" + rest);
}

}  // namespace

template <RankingKind kKind>
std::string RankingEvents<kKind>::GetEventDataUrl(const std::string& point) {
  // The parameter's name depends on the kind. For progress and the point "level5" the address ends
  // in "events?rankingType=2&triggerPoint=level5".
  const char* key = kIsProgress ? "triggerPoint" : "ratingPoint";
  return RankingUrl(fmt::format("events?{}&{}={}", kType, key, engine::EncodeQueryValue(point)));
}

template <RankingKind kKind>
std::string RankingEvents<kKind>::SendScoreUrl() {
  return RankingUrl(fmt::format("updatescore?{}", kType));
}

template <RankingKind kKind>
std::string RankingEvents<kKind>::GetLeaderboardUrl(const std::string& eventId, int score) {
  // The two kinds order their parameters differently. A score of 40 gives "rankingType=2&score=40"
  // for progress and "score=40&rankingType=1" for timelines.
  const std::string query = kIsProgress ? fmt::format("{}&score={}", kType, score)
                                        : fmt::format("score={}&{}", score, kType);
  return RankingUrl(fmt::format("leaderboard/{}?{}", engine::EncodePathSegment(eventId), query));
}

template <RankingKind kKind>
std::string RankingEvents<kKind>::ClaimRewardUrl(const std::string& eventId) {
  return RankingUrl(fmt::format("claim/{}?{}", engine::EncodePathSegment(eventId), kType));
}

template <RankingKind kKind>
std::string RankingEvents<kKind>::GetFinishEventsUrl() {
  return RankingUrl(fmt::format("finishes?{}", kType));
}

template <RankingKind kKind>
void RankingEvents<kKind>::UpdateScore(const std::string& eventId, int score) {
  QelCoreBase* client = QelCoreBase::GetInstance();
  // Without a client, or too soon after the last update, the score is discarded and the caller is
  // not told. It is not queued either, so a score that must arrive belongs in
  // UpdateScoreAndGetLeaderBoard.
  if (!client || !client->IsAllowSendScore()) return;
  ServiceCall::Post(SendScoreUrl(), EventScoreUpdateData{eventId, score}).Send();
  // The waiting time restarts once the request is handed over, without looking at the backend's
  // answer. As the client is shared, this also holds back the other kind.
  client->ResetTimeSendScore();
}

template <RankingKind kKind>
void RankingEvents<kKind>::UpdateScoreAndGetLeaderBoard(
    const std::string& eventId, int score,
    engine::Callback<const std::vector<UserData>&> onComplete, ErrorCallback errorCallback) {
  // The score is in the address and the request has no body. The reply is an array of texts, each
  // built into a UserData. The client's send time is neither checked nor reset here.
  SendForList<std::string>(
      ServiceCall::Post(GetLeaderboardUrl(eventId, score)).OnError(errorCallback), onComplete);
}

template <RankingKind kKind>
void RankingEvents<kKind>::ClaimReward(const std::string& eventId, engine::Callback<> onSuccess,
                                       ErrorCallback errorCallback) {
  ServiceCall::Get(ClaimRewardUrl(eventId)).OnError(errorCallback).SendForVerdict(onSuccess);
}

template <RankingKind kKind>
void RankingEvents<kKind>::GetFinishEvents(
    engine::Callback<const std::vector<EventFinishedData>&> onComplete,
    ErrorCallback errorCallback) {
  SendForList<EventFinishedRawData>(ServiceCall::Get(GetFinishEventsUrl()).OnError(errorCallback),
                                    onComplete);
}

// The member definitions above are visible in this source file alone, so both kinds must be
// instantiated here for other sources to link. A further kind would need its own line.
template class RankingEvents<RankingKind::Progress>;
template class RankingEvents<RankingKind::Timeline>;

void QelEventProgress::GetEventData(const std::string& triggerPoint,
                                    engine::Callback<const EventData&> onEventExist,
                                    ErrorCallback errorCallback) {
  const auto onReply = [onEventExist](const std::optional<EventRawData>& raw) {
    // An absent event is a normal outcome and reaches neither callback from here, so a caller must
    // not wait for one of them.
    if (raw) onEventExist.CallUnguarded(EventData(*raw));
  };
  ServiceCall::Get(GetEventDataUrl(triggerPoint))
      .OnError(errorCallback)
      .Send<EventRawData>(onReply);
}

void QelEventTimeline::GetActiveEventsData(
    double ratingPoint, engine::Callback<const std::vector<EventData>&> onComplete,
    ErrorCallback errorCallback) {
  // The rating goes through the same text parameter as a trigger point: 4.5 becomes
  // "ratingPoint=4.5".
  const std::string url = GetEventDataUrl(fmt::format("{}", ratingPoint));
  SendForList<EventRawData>(ServiceCall::Get(url).OnError(errorCallback), onComplete);
}

}  // namespace service_sdk
