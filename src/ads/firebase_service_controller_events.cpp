/*
 * Translates play events into named analytics events. Each method makes a single LogEvent call at
 * once, keeps nothing and does not check whether the remote configuration is active. The event
 * names and keys are what the collected data is grouped by, so renaming one splits its history.
 */
#include "ads/firebase_service_controller.h"
#include "providers/analytics/analytics.h"

namespace game {
namespace {

// Gives earning and spending the same three parameters, so that the two can be compared key by
// key. The value passes through with its sign unchanged; only the event name tells the direction.
std::vector<providers::EventParameter> CurrencyChange(const std::string& currencyName,
                                                      std::int64_t value,
                                                      const std::string& itemName) {
  return {{"ParameterVirtualCurrencyName", currencyName},
          {"ParameterValue", value},
          {"ParameterItemName", itemName}};
}

}  // namespace

void FirebaseServiceController::EventEarnVirtualCurrency(Text currencyName, std::int64_t value,
                                                         Text itemName) {
  analytics->LogEvent("EventEarnVirtualCurrency", CurrencyChange(currencyName, value, itemName));
}

void FirebaseServiceController::EventSpendVirtualCurrency(Text currencyName, std::int64_t value,
                                                          Text itemName) {
  analytics->LogEvent("EventSpendVirtualCurrency", CurrencyChange(currencyName, value, itemName));
}

void FirebaseServiceController::QuestStart(Text questName) {
  // The quest goes under the same key here and in QuestFinish, so a start can be matched with its
  // finish.
  analytics->LogEvent("quest_start", {{"ParameterLevelName", questName}});
}

void FirebaseServiceController::QuestFinish(Text questName) {
  analytics->LogEvent("quest_finish", {{"ParameterLevelName", questName}});
}

void FirebaseServiceController::TrackQuest(Text source, Text queststart, Text questdone) {
  analytics->LogEvent(
      "track_quest",
      {{"ParameterLevelName", source}, {"questStart", queststart}, {"questDone", questdone}});
}

void FirebaseServiceController::AdsShow(Text source) {
  analytics->LogEvent("ads_show", {{"source", source}});
}

void FirebaseServiceController::AdsView(Text source) {
  // MaxAdsController sends this from the displayed event, while ads_show goes out as soon as the
  // advert is requested. An ads_show with no ads_viewed after it can thus mean an advert that
  // never appeared.
  analytics->LogEvent("ads_viewed", {{"source", source}});
}

void FirebaseServiceController::TrackAdsReward(Text source, Text adsshow, Text adsview) {
  // One event name serves two stages: a request sends adshow "1" with adviewed empty, and the
  // display sends the reverse. Both keys are present each time.
  analytics->LogEvent("track_ads_reward",
                      {{"source", source}, {"adshow", adsshow}, {"adviewed", adsview}});
}

void FirebaseServiceController::AdsRemoeAdFullViewed(Text questName) {
  // OnRewardReceived passes the current quest's id, or an empty text when there is no quest
  // controller.
  analytics->LogEvent("ad_removeadfull_viewed", {{"quest_name", questName}});
}

void FirebaseServiceController::BuildingActive(Text building_name) {
  analytics->LogEvent("building_active", {{"building_name", building_name}});
}

void FirebaseServiceController::UpgradeMainhouse(Text upgrade_name, std::int64_t upgrade_level) {
  analytics->LogEvent("upgrade_mainhouse",
                      {{"upgrade_name", upgrade_name}, {"upgrade_level", upgrade_level}});
}

void FirebaseServiceController::SkipStory(Text storyquest) {
  analytics->LogEvent("skip_story", {{"story_quest", storyquest}});
}

void FirebaseServiceController::PushLocalClick(Text source) {
  analytics->LogEvent("push_local_click", {{"source", source}});
}

void FirebaseServiceController::TrackQelAPILogin(Text source) {
  analytics->LogEvent("track_qel_api_login", {{"source", source}});
}

void FirebaseServiceController::DisplayHand(Text source) {
  analytics->LogEvent("display_hand", {{"source", source}});
}

void FirebaseServiceController::AdsReward(Text source) {
  analytics->LogEvent("ad_reward", {{"source", source}});
}

void FirebaseServiceController::ResourceSell(Text ParameterLevelName, Text resources_name,
                                             std::int64_t amount) {
  // The amount is 64 bits wide, so a sale above 2,147,483,647 still arrives here whole.
  analytics->LogEvent("resource_sell", {{"ParameterLevelName", ParameterLevelName},
                                        {"resources_name", resources_name},
                                        {"amount", amount}});
}

}  // namespace game
