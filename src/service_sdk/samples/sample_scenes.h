#pragma once

#include "service_sdk/backend_settings.h"

namespace service_sdk {

inline constexpr const char* kMainSampleScene = "MainSampleScene";
inline constexpr const char* kSampleAdsScene = "SampleAdsScene";
inline constexpr const char* kLeaderBoardScene = "LeaderBoardScene";
inline constexpr const char* kApiTourScene = "ApiTourScene";

/// Defines the scenes above. The main one holds the client and comes first.
void DefineSampleScenes(const BackendSettings& settings);

}  // namespace service_sdk
