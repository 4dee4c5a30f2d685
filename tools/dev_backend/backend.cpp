#include "backend.h"

#include <fmt/core.h>
#include <httplib.h>

#include "endpoints.h"

namespace dev_backend {
namespace {

constexpr const char* kAppId = "0123456789abcdef01234567";

}  // namespace

Backend::Backend(const Options& options)
    : server_(std::make_unique<httplib::Server>(), options.port),
      endpoints_(std::make_unique<Endpoints>(server_.Routes())) {
  AddAppEndpoints(*endpoints_, kAppId);
  AddUserEndpoints(*endpoints_);
  AddMailEndpoints(*endpoints_);
  AddRankingEndpoints(*endpoints_);
  AddAdEndpoints(*endpoints_, Origin());
  server_.Routes().set_mount_point("/creatives", options.creativesFolder);
  if (options.log) {
    server_.Routes().set_logger([log = options.log](const auto& request, const auto& response) {
      log(fmt::format("{} {} {}", response.status, request.method, request.target));
    });
  }
  if (options.onServed) {
    server_.Routes().set_post_routing_handler(
        [onServed = options.onServed](const auto& request, const auto& response) {
          if (response.status == 200) onServed(request.path, request.body);
        });
  }
  server_.Start();
}

Backend::~Backend() { server_.Stop(); }

std::string Backend::Origin() const { return fmt::format("http://127.0.0.1:{}", server_.Port()); }

std::string Backend::SettingsJson() const {
  Json backend{{"appId", kAppId}};
  for (const char* host : {"config", "main", "sso", "game", "ads", "development"}) {
    backend[host] = Origin();
  }
  return Json{{"backend", backend}}.dump(2);
}

}  // namespace dev_backend
