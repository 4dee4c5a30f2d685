// Ranking events, seasons and leaderboards. The asking user competes with a fixed field of rivals.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "endpoints.h"

namespace dev_backend {
namespace {

constexpr const char* kGlobalBoard = "global";
constexpr const char* kSeason = "spring";
constexpr std::string_view kHomeCountry = "ES|Spain";
constexpr int kDaysToEnd = 7;

struct Entry {
  std::string name;
  std::string_view country;
  std::int64_t score;
  bool isSelf = false;
};

const std::array<Entry, 13> kRivals{{
    {"Marigold", "NL|Netherlands", 9850},
    {"Tobias", "DE|Germany", 8420},
    {"Inés", kHomeCountry, 7300},
    {"Kenji", "JP|Japan", 6150},
    {"Bramble", "GB|United Kingdom", 4980},
    {"Amara", "NG|Nigeria", 3720},
    {"Mateo", kHomeCountry, 2600},
    {"Sunniva", "NO|Norway", 1450},
    {"Clover", "IE|Ireland", 880},
    {"Oskar", "SE|Sweden", 730},
    {"Wren", "CA|Canada", 560},
    {"Linh", "VN|Vietnam", 410},
    {"Pip", "NZ|New Zealand", 120},
}};

std::vector<Entry> Standings(User& user, const std::string& board) {
  std::vector<Entry> entries(kRivals.begin(), kRivals.end());
  const Entry self{user.properties.value("name", ""), kHomeCountry, user.scores[board], true};
  const auto isBehind = [&self](const Entry& rival) { return rival.score < self.score; };
  entries.insert(std::ranges::find_if(entries, isBehind), self);
  return entries;
}

Json EventRows(const std::vector<Entry>& entries) {
  Json rows = Json::array();
  for (const Entry& entry : entries) {
    rows.push_back(
        fmt::format("id{0}|{0}||{1}{2}", entry.name, entry.score, entry.isSelf ? "|1" : ""));
  }
  return rows;
}

Json BoardRows(const std::vector<Entry>& entries) {
  Json rows = Json::array();
  for (const Entry& entry : entries) {
    rows.push_back(fmt::format("{0}|id{1}|{1}||{2}|{3}", entry.country, entry.name, entry.score,
                               entry.isSelf ? 0 : 1));
  }
  return rows;
}

Reply Board(const std::vector<Entry>& entries) {
  const auto self = std::ranges::find(entries, true, &Entry::isSelf);
  return Json{{"username", self->name},  {"avatar", ""},
              {"score", self->score},    {"rank", self - entries.begin() + 1},
              {"limit", entries.size()}, {"leaderboard", BoardRows(entries)}};
}

Reply CountryBoard(const Call& call) {
  std::vector<Entry> entries = Standings(*call.user, kGlobalBoard);
  std::erase_if(entries, [](const Entry& entry) { return entry.country != kHomeCountry; });
  return Board(entries);
}

Json Event(const char* id) {
  const std::int64_t end = TicksNow() + kDaysToEnd * kTicksPerDay;
  return {{"id", id},
          {"scoreType", "best"},
          {"eventType", 1},
          {"endTime", end},
          {"endClaimTime", end + kTicksPerDay},
          {"milestones", "100,500"},
          {"rewards",
           {{{"topRange", "1|3"}, {"reward", "gem:100"}},
            {{"topRange", "4|10"}, {"reward", "gem:20"}}}}};
}

Reply ActiveEvents(const Call& call) {
  if (call.Query("rankingType") == "1") return Json::array({Event("weekend_cup")});
  if (call.Query("triggerPoint") != "level7") return "";
  Json event = Event("harvest_race");
  event["triggerPoint"] = "level7";
  return event;
}

/// One finished event, until the user has claimed it.
Reply Finished(const Call& call, const std::string& id, const char* placeKey, Json rows) {
  if (call.user->spent.contains("claim " + id)) return Json::array();
  return Json::array({{{"id", id},
                       {placeKey, rows.size()},
                       {"reward", "coin:50"},
                       {"milestones", ""},
                       {"topPlayerRawDatas", std::move(rows)}}});
}

Reply FinishedEvents(const Call& call) {
  const std::string id = "last_week_" + call.Query("rankingType");
  return Finished(call, id, "top", EventRows(Standings(*call.user, id)));
}

Reply FinishedSeasons(const Call& call) {
  return Finished(call, "winter", "rank", BoardRows(Standings(*call.user, "winter")));
}

Reply Claim(const Call& call) {
  return Reply::Verdict(call.user->spent.insert("claim " + call.PathValue()).second);
}

Reply UpdateScore(const Call& call) {
  const Json body = call.Body();
  call.user->scores[body.value("eventId", kGlobalBoard)] = body.at("score");
  return "1";
}

Reply UpdateScoreAndRank(const Call& call) {
  call.user->scores[call.PathValue()] = std::stoi(call.Query("score"));
  return EventRows(Standings(*call.user, call.PathValue()));
}

}  // namespace

void AddRankingEndpoints(Endpoints& api) {
  api.Get("/api/sdk/ranking/events", ActiveEvents);
  api.Post("/api/sdk/ranking/updatescore", UpdateScore);
  api.Post("/api/sdk/ranking/leaderboard/(.+)", UpdateScoreAndRank);
  api.Get("/api/sdk/ranking/claim/(.+)", Claim);
  api.Get("/api/sdk/ranking/finishes", FinishedEvents);

  api.Get("/api/leaderboardseason/events",
          [](const Call&) { return Reply(Json::array({Event(kSeason)})); });
  api.Get("/api/leaderboardseason/finishes", FinishedSeasons);
  api.Get("/api/leaderboardseason/leaderboard",
          [](const Call& call) { return Board(Standings(*call.user, call.Query("eventId"))); });
  api.Post("/api/leaderboardseason/update", UpdateScore);
  api.Get("/api/leaderboardseason/claim/(.+)", Claim);

  api.Get("/api/leaderboard/global",
          [](const Call& call) { return Board(Standings(*call.user, kGlobalBoard)); });
  api.Get("/api/leaderboard/country", CountryBoard);
  api.Post("/api/leaderboard/update", UpdateScore);
}

}  // namespace dev_backend
