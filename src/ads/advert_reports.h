#pragma once

#include <string>

#include "service_sdk/analytics/qel_analytics.h"

namespace providers {
struct AdInfo;
}

namespace game {

/// Tells the backend that an advert has been shown, seen or clicked.
void ReportAdvert(service_sdk::AdType type, const std::string& placement,
                  service_sdk::AdActionType action);

/// Tells the backend, the analytics and the attribution service what an impression has earned.
/// `platform` names the mediation service.
void ReportRevenue(const std::string& platform, const providers::AdInfo& advert);

}  // namespace game
