#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
class Server;
}  // namespace httplib

namespace dev_backend {

using Json = nlohmann::ordered_json;

inline constexpr std::int64_t kTicksPerDay = 864'000'000'000;
/// In 100 ns since 0001-01-01.
std::int64_t TicksNow();

struct User {
  Json properties;
  Json customData;
  Json mails;
  /// By leaderboard or event.
  std::map<std::string, std::int64_t> scores;
  /// The gift codes, rewards and trigger points that have been used.
  std::set<std::string> spent;
};

/// One request, while the server's state is locked.
struct Call {
  /// The part of the path that the endpoint's pattern captures.
  std::string PathValue() const;
  std::string Query(const std::string& name) const;
  Json Body() const;

  const httplib::Request& request;
  /// None on an endpoint that needs no login.
  User* user;
};

struct Reply {
  Reply(const char* text) : body(text) {}
  Reply(std::string text, std::string type = "text/plain")
      : body(std::move(text)), contentType(std::move(type)) {}
  Reply(const Json& json)
      : Reply(json.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json") {}
  static Reply Verdict(bool isDone) { return isDone ? "1" : "0"; }

  std::string body;
  std::string contentType = "text/plain";
};

/// The table of endpoints, and the users that they serve. It checks the bearer token, and answers
/// 400 when a handler throws.
class Endpoints {
 public:
  using Handler = std::function<Reply(const Call&)>;
  enum class Access { Login, Open };

  explicit Endpoints(httplib::Server& server) : server_(server) {}

  void Get(const std::string& pattern, Handler handler, Access access = Access::Login);
  void Post(const std::string& pattern, Handler handler, Access access = Access::Login);

  /// By device id.
  std::map<std::string, User> users;
  std::map<std::string, User*> usersByAuthorization;

 private:
  void Serve(const Handler& handler, Access access, const httplib::Request& request,
             httplib::Response& response);

  httplib::Server& server_;
  std::mutex mutex_;
};

/// Keeps empty parts out.
std::vector<std::string> SplitList(const std::string& list);

void AddAppEndpoints(Endpoints& api, std::string appId);
void AddUserEndpoints(Endpoints& api);
void AddMailEndpoints(Endpoints& api);
void AddRankingEndpoints(Endpoints& api);
/// The creatives are served from `origin` under "/creatives/".
void AddAdEndpoints(Endpoints& api, std::string origin);

}  // namespace dev_backend
