/*
 * Binds the service accounts' fields to JSON keys, as parts of the `Settings` record. Each key
 * equals its member's name, so changing a string here means changing the settings files as well.
 */
#include "core/config/service_keys.h"

namespace game {

void AdvertKeys::Describe(Fields& field) {
  field("sdkKey", sdkKey);
  field("interstitialUnit", interstitialUnit);
  field("rewardedUnit", rewardedUnit);
  field("bannerUnit", bannerUnit);
  field("mrecUnit", mrecUnit);
  field("mobileAdsAppId", mobileAdsAppId);
  field("socialAppId", socialAppId);
}

void AttributionKeys::Describe(Fields& field) {
  field("appToken", appToken);
  field("start_m1_1", start_m1_1);
  field("start_m1_9", start_m1_9);
  field("start_m1_12", start_m1_12);
  field("start_m1_22", start_m1_22);
  field("show_reward_3", show_reward_3);
  field("show_reward_5", show_reward_5);
  field("show_adfull_3", show_adfull_3);
  field("show_adfull_5", show_adfull_5);
  field("eventTokens", eventTokens);
}

}  // namespace game
