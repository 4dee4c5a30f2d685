// One campaign, for an imagined game, with a creative of every type.

#include <array>

#include "endpoints.h"

namespace dev_backend {
namespace {

/// In the order of their types, from 1.
constexpr std::array kCreatives{"icon.png",           "banner.png",         "square.png",
                                "full_portrait.png",  "full_landscape.png", "video_portrait.mp4",
                                "video_landscape.mp4"};

// Types count from 1 and both ends are included, so 3 to 3 gives one ad, square.png. A type of 0
// or above 7 makes at() throw.
Reply Campaign(const std::string& origin, std::size_t firstType, std::size_t lastType) {
  Json ads = Json::array();
  for (std::size_t type = firstType; type <= lastType; ++type) {
    const std::string file = kCreatives.at(type - 1);
    ads.push_back({{"type", type},
                   {"url", origin + "/creatives/" + file},
                   {"name", "parcel_balloon_" + file},
                   {"installLink", "https://example.com/parcel-balloon"}});
  }
  return Json{{"id", "parcel_balloon"}, {"ads", ads}, {"pknId", "com.example.parcelballoon"}};
}

}  // namespace

// The handlers keep their own copy of origin, because they run after this function has returned.
void AddAdEndpoints(Endpoints& api, std::string origin) {
  api.Get("/api/ads/config", [](const Call&) {
    return Reply(Json{{"fileLimitCount", 60}, {"enableFirstRequestAds", true}});
  });
  api.Get("/api/ads/request",
          [origin](const Call&) { return Campaign(origin, 1, kCreatives.size()); });
  api.Get("/api/ads/load", [origin](const Call& call) {
    // Text that does not begin with a number makes stoul throw before a campaign is built.
    const std::size_t type = std::stoul(call.Query("type"));
    return Campaign(origin, type, type);
  });
  // The verdict rests on campId being present in the body, whatever its value.
  api.Post("/api/ads/interact",
           [](const Call& call) { return Reply::Verdict(call.Body().contains("campId")); });
  api.Get("/api/ads/getAdSource", [](const Call&) { return "0"; });
}

}  // namespace dev_backend
