#include "endpoints.h"

#include <httplib.h>

#include <chrono>

namespace dev_backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;

void Refuse(httplib::Response& response, int status, const std::string& message) {
  const Reply reply(Json{{"StatusCode", status}, {"Message", message}});
  response.status = status;
  response.set_content(reply.body, reply.contentType);
}

}  // namespace

std::int64_t TicksNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::int64_t kDaysBefore1970 = 719'162;
  const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  return kDaysBefore1970 * kTicksPerDay + std::chrono::duration_cast<Ticks>(since1970).count();
}

std::string Call::PathValue() const { return request.matches[1]; }

std::string Call::Query(const std::string& name) const { return request.get_param_value(name); }

Json Call::Body() const { return Json::parse(request.body); }

void Endpoints::Get(const std::string& pattern, Handler handler, Access access) {
  server_.Get(pattern, std::bind_front(&Endpoints::Serve, this, std::move(handler), access));
}

void Endpoints::Post(const std::string& pattern, Handler handler, Access access) {
  server_.Post(pattern, std::bind_front(&Endpoints::Serve, this, std::move(handler), access));
}

void Endpoints::Serve(const Handler& handler, Access access, const httplib::Request& request,
                      httplib::Response& response) {
  const std::lock_guard lock(mutex_);
  Call call{request, nullptr};
  if (access == Access::Login) {
    const auto known = usersByAuthorization.find(request.get_header_value("Authorization"));
    if (known == usersByAuthorization.end()) return Refuse(response, kUnauthorized, "Log in first");
    call.user = known->second;
  }
  try {
    const Reply reply = handler(call);
    response.set_content(reply.body, reply.contentType);
  } catch (const std::exception& error) {
    Refuse(response, kBadRequest, error.what());
  }
}

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> parts;
  std::istringstream stream(list);
  for (std::string part; std::getline(stream, part, ',');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace dev_backend
