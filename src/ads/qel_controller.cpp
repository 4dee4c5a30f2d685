/*
 * Asks the backend for its configuration as soon as the controller starts, and registers the
 * attribution, mediation and advert identifiers once the response arrives. Level and advert logs
 * take a separate path: they go straight to the analytics and do not check whether registration
 * has happened. Both name the quest by its place in the player's saved list, so the order of that
 * list shapes what is reported.
 */
#include "ads/qel_controller.h"

#include "ads/adjust_controller.h"
#include "ads/max_ads_controller.h"
#include "core/config/settings.h"
#include "core/save/data_controller.h"
#include "providers/attribution/attribution.h"
#include "providers/mediation/mediation.h"
#include "quests/quest_controller.h"
#include "service_sdk/analytics/qel_analytics.h"
#include "service_sdk/client/qel_core.h"

namespace game {

using service_sdk::QelAnalytics;
using service_sdk::QelCore;

namespace {

/// In the saved list; -1 for a quest that is not in it.
int PositionOf(const QuestData* quest) {
  // Quests are matched by address, so a copy of a saved quest with the same contents still gives
  // -1.
  const auto& saved = SavedPlayer().questDatas;
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].get() == quest) return static_cast<int>(i);
  }
  return -1;
}

std::string LevelText(int number) { return fmt::format("1_{}", number); }

}  // namespace

void QelController::InitQel() {
  // Registration has to wait for the callback because the environment's name is taken from the
  // response.
  QelCore::Instance().GetConfig(
      {*this, [this](const auto& response) { RegisterIdentifiers(response); }});
}

void QelController::RegisterIdentifiers(const service_sdk::ConfigResponse& response) {
  using enum service_sdk::MAXInfo::MAXAdFormat;
  const AdvertKeys& adverts = Settings::Current().adverts;
  const providers::Attribution& attribution = *AdjustController::Instance().attribution;

  QelCore& backend = QelCore::Instance();
  // The lambda holds a reference to the provider itself, which must therefore live for as long as
  // the backend may ask. The id is read at each call, not at registration.
  backend.SetFunctionGetAdjustId(attribution, [&attribution] { return attribution.DeviceId(); });
  backend.SetAdjustInfo({Settings::Current().attribution.appToken, NameOf(response.environment),
                         attribution.Version()});
  backend.SetMAXInfo({adverts.sdkKey,
                      Ads().mediation->Version(),
                      {{adverts.bannerUnit, Banner},
                       {adverts.interstitialUnit, Interstitial},
                       {adverts.rewardedUnit, Rewarded}}});
  backend.SetAdmobInfo({adverts.mobileAdsAppId, {}});
  backend.SetFacebookInfo({adverts.socialAppId, ""});
}

void QelController::LevelLog(const QuestData& questData) {
  // The position goes in as it is, counted from 0, while TargetLevel counts from 1.
  QelAnalytics::LevelLog(LevelText(PositionOf(&questData)), service_sdk::LevelTrackingStatus::start,
                         "", "", "");
}

void QelController::AdsLog(service_sdk::AdType adType, const std::string& adWhere,
                           const std::string& group, const std::string& userType,
                           service_sdk::AdActionType actionType, const std::string& subGroup) {
  QelAnalytics::AdsLog(TargetLevel(), adType, adWhere, group, userType, actionType, subGroup);
}

std::string QelController::TargetLevel() {
  const QuestController* quests = QuestController::FindInstance();
  // A null quest matches no saved one, so -1 + 1 gives "1_0". The third saved quest has position 2
  // and gives "1_3".
  return LevelText(PositionOf(quests ? quests->currentQuest.get() : nullptr) + 1);
}

}  // namespace game
