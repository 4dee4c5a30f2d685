#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

/// The game's account with the advert services.
struct AdvertKeys {
  std::string sdkKey;
  std::string interstitialUnit;
  std::string rewardedUnit;
  std::string bannerUnit;
  std::string mrecUnit;
  // These two are only reported to the backend.
  std::string mobileAdsAppId;
  std::string socialAppId;

  void Describe(Fields& field);
};

/// The game's account with the attribution service, and the token of each milestone.
struct AttributionKeys {
  std::string appToken;
  std::string start_m1_1;
  std::string start_m1_9;
  std::string start_m1_12;
  std::string start_m1_22;
  std::string show_reward_3;
  std::string show_reward_5;
  std::string show_adfull_3;
  std::string show_adfull_5;
  /// By the numbers of `EventAdjust`.
  std::vector<std::string> eventTokens;

  void Describe(Fields& field);
};

}  // namespace game
