/*
 * Turns one advert event into the calls that the outside services take. ReportAdvert goes to the
 * backend alone, while ReportRevenue sends the same impression to the backend, the analytics and
 * the attribution service in turn. Neither keeps state: the user type is read from the save at
 * each call.
 */
#include "ads/advert_reports.h"

#include "ads/adjust_controller.h"
#include "ads/firebase_service_controller.h"
#include "ads/qel_controller.h"
#include "core/save/data_controller.h"
#include "providers/analytics/analytics.h"
#include "providers/attribution/attribution.h"
#include "providers/mediation/mediation.h"

namespace game {
namespace {

constexpr const char* kCurrency = "USD";
/// The backend's number for the game's mediation service.
constexpr service_sdk::AdPlatform kPlatform{2};

}  // namespace

void ReportAdvert(service_sdk::AdType type, const std::string& placement,
                  service_sdk::AdActionType action) {
  QelController::Instance().AdsLog(type, placement, "", Saved().userType, action, "");
}

void ReportRevenue(const std::string& platform, const providers::AdInfo& advert) {
  // A paid impression is ordinary news: it goes to the plain log, not among the errors.
  Log("log revenue");
  const std::string format(NameOf(advert.format));
  // The backend knows the mediation service by the number in kPlatform, so the text in `platform`
  // goes only to the other two.
  service_sdk::QelAnalytics::AdImpressionLog(QelController::TargetLevel(), kPlatform,
                                             advert.networkName, format, advert.revenue, "",
                                             Saved().userType, "");
  Analytics().analytics->LogEvent("ad_impression", {{"ad_platform", platform},
                                                    {"ad_source", advert.networkName},
                                                    {"ad_unit_name", advert.unitId},
                                                    {"ad_format", format},
                                                    {"currency", kCurrency},
                                                    {"value", advert.revenue}});
  // This record carries the placement but no format, and the analytics event above has it the
  // other way round, so the two cannot be matched on those fields.
  AdjustController::Instance().attribution->TrackAdRevenue({.source = platform,
                                                            .revenue = advert.revenue,
                                                            .currency = kCurrency,
                                                            .network = advert.networkName,
                                                            .unit = advert.unitId,
                                                            .placement = advert.placement});
}

}  // namespace game
