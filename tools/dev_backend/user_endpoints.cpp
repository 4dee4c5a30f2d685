// Properties, custom data, invites and the newsletter.

#include <memory>

#include "endpoints.h"

namespace dev_backend {
namespace {

enum class Subscription { None, Subscribed, Unsubscribed };

/// An empty list picks everything.
Json Pick(const Json& object, const std::string& keys) {
  if (keys.empty()) return object;
  Json picked = Json::object();
  for (const std::string& key : SplitList(keys)) picked[key] = object.value(key, Json());
  return picked;
}

Endpoints::Handler Updating(Json User::* member) {
  return [member](const Call& call) {
    (call.user->*member).update(call.Body());
    return Reply("1");
  };
}

Reply ReadProperties(const Call& call) {
  Json all = call.user->properties;
  all["data"] = call.user->customData;
  return Pick(all, call.Query("fields"));
}

std::string InviteCode(const Call& call) {
  return "join" + call.user->properties.at("id").get<std::string>();
}

void AddNewsletter(Endpoints& api) {
  const auto list = std::make_shared<std::map<std::string, Subscription>>();
  const auto changeTo = [list](Subscription next) {
    return [list, next](const Call& call) {
      return Reply::Verdict(std::exchange((*list)[call.PathValue()], next) != next);
    };
  };
  api.Post("/api/sendy/subscribe/(.+)", changeTo(Subscription::Subscribed));
  api.Get("/api/sendy/unsubscribe/(.+)", changeTo(Subscription::Unsubscribed));
  api.Get("/api/sendy/subscribers/delete/(.+)", changeTo(Subscription::None));
  api.Get("/api/sendy/subscribers/status/(.+)", [list](const Call& call) {
    return std::to_string(static_cast<int>((*list)[call.PathValue()]));
  });
}

}  // namespace

void AddUserEndpoints(Endpoints& api) {
  api.Post("/api/user/set", Updating(&User::properties));
  api.Post("/api/user/set/custom/data", Updating(&User::customData));
  api.Get("/api/user/properties", ReadProperties);
  api.Get("/api/user/get/custom/data",
          [](const Call& call) { return Reply(Pick(call.user->customData, call.Query("keys"))); });
  api.Get("/api/user/inviteCode", InviteCode);
  api.Get("/api/user/inviteCount", [](const Call&) { return "2"; });
  api.Get("/api/user/inviteLink",
          [](const Call& call) { return "https://example.com/invite/" + InviteCode(call); });
  api.Get("/api/user/log/referrer", [](const Call& call) {
    call.user->properties["referrer"] = call.Query("referrer");
    return "1";
  });
  AddNewsletter(api);
}

}  // namespace dev_backend
