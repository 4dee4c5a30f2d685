// Login, remote settings, analytics and the small services.

#include <fmt/core.h>
#include <httplib.h>

#include <random>

#include "endpoints.h"

namespace dev_backend {
namespace {

constexpr auto kOpen = Endpoints::Access::Open;
constexpr const char* kMessagePack = "application/x-msgpack";
constexpr std::size_t kLoginEntries = 13;

void Require(bool isMet, const char* problem) {
  if (!isMet) throw std::invalid_argument(problem);
}

Json Unpack(const Call& call) {
  Require(call.request.get_header_value("Content-Type") == kMessagePack, "Expected MessagePack");
  return Json::from_msgpack(call.request.body);
}

User NewUser(std::size_t number) {
  return {.properties = {{"id", fmt::format("user{}", number)},
                         {"name", fmt::format("Player {}", number)},
                         {"avatar", ""}},
          .customData = {{"level", 7}, {"pet", "alpaca"}, {"stars", {3, 3, 2}}}};
}

Json LogIn(Endpoints& api, const std::string& deviceId) {
  Require(!deviceId.empty(), "The device id is missing");
  const auto [entry, isNew] = api.users.try_emplace(deviceId, NewUser(api.users.size() + 1));
  std::random_device random;
  const std::string token = fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
  api.usersByAuthorization["Bearer " + token] = &entry->second;
  return {
      {"accessToken", token}, {"utcTime", TicksNow()},   {"userId", entry->second.properties["id"]},
      {"logBatchSize", 10},   {"delayTimeSendScore", 5}, {"delaySendTimePlay", 60},
      {"isTest", true},       {"isNew", isNew}};
}

void AddLogin(Endpoints& api, const std::string& appId) {
  const auto asJson = [&api, appId](const Call& call) {
    Require(call.Body().at("appId") == appId, "Unknown application");
    return Reply(LogIn(api, call.Body().at("deviceId")));
  };
  const auto asMessagePack = [&api, appId](const Call& call) {
    const Json info = Unpack(call);
    Require(info.size() == kLoginEntries, "Expected 13 entries");
    Require(info.at(0) == appId, "Unknown application");
    Json entries = Json::array();
    for (const Json& value : LogIn(api, info.at(1))) entries.push_back(value);
    std::string bytes;
    Json::to_msgpack(entries, bytes);
    return Reply(bytes, kMessagePack);
  };
  api.Post("/api/auth/login", asJson, kOpen);
  api.Post("/api/auth/sdk/login", asMessagePack, kOpen);
}

Reply TakeEvents(const Call& call) {
  for (const Json& event : Unpack(call)) {
    Require(event.size() == 2 && event.at(0).is_string(), "Expected a name and parameters");
    Require(event.at(1).at(0).at(0) == "utcTime", "Expected the time first");
  }
  return "1";
}

Reply TakeJsonEvents(const Call& call) {
  for (const Json& event : call.Body()) {
    Require(event.contains("eventName") && event.contains("parameters"), "Expected an event");
  }
  return "1";
}

Reply CheckForUpdate(const Call& call) {
  Require(call.Body().contains("version"), "The version is missing");
  return Json{{"forceUpdate", 0},
              {"version", "1.1.0"},
              {"message", "Version 1.1 is out"},
              {"link", "https://example.com/update"}};
}

/// Codes that begin with "test" are good once for each user.
Reply RedeemGiftCode(const Call& call) {
  const std::string code = call.PathValue();
  if (!code.starts_with("test") || !call.user->spent.insert("gift " + code).second) {
    return Json{{"code", 1}, {"result", {{"message", "This code is unknown or used"}}}};
  }
  return Json{{"code", 0}, {"result", {{"gift", "gem:50"}, {"giftType", 1}, {"message", ""}}}};
}

/// For reports, which are only checked for `key`.
Endpoints::Handler Expecting(const char* key) {
  return [key](const Call& call) {
    const bool isForm = call.request.is_multipart_form_data();
    Require(isForm ? call.request.has_file(key) : call.Body().contains(key), "A field is missing");
    return Reply("1");
  };
}

}  // namespace

void AddAppEndpoints(Endpoints& api, std::string appId) {
  const Json config{{"environment", 0}, {"data", "{}"}, {"enableLogError", true}};
  api.Get("/api/config", [config](const Call&) { return Reply(config); }, kOpen);
  AddLogin(api, appId);
  api.Post("/api/analytic/log/event/batch", TakeEvents);
  api.Post("/api/analytic/log/eventbatch", TakeJsonEvents);
  api.Post("/api/app/getUpdate", CheckForUpdate, kOpen);
  api.Get("/api/time/utctime", [](const Call&) { return std::to_string(TicksNow()); }, kOpen);
  api.Get("/api/giftcode/sdk/check/(.+)", RedeemGiftCode);
  api.Post("/api/tester/check/appinfo", Expecting("packageName"));
  api.Post("/api/bugs/log", Expecting("bugContent"));
  api.Post("/api/log/error", Expecting("mesage"), kOpen);
}

}  // namespace dev_backend
