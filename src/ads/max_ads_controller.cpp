/*
 * Runs the life of an advert, from loading through showing to reward, and reports the steps. Start
 * initializes the service after a short delay; its callback then adds the listeners and asks for
 * the first adverts. A show request stores its callbacks and placement and sets isShowing_, and
 * the provider's events later use them and clear the flag. One set of these fields serves both
 * interstitials and rewarded adverts, so only one advert may be on screen at a time. Update runs
 * the two cooldowns and releases an interstitial that waits for the hero to stop.
 */
#include "ads/max_ads_controller.h"

#include "ads/adjust_controller.h"
#include "ads/advert_reports.h"
#include "ads/firebase_service_controller.h"
#include "core/config/settings.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "player/player_controller.h"
#include "providers/mediation/mediation.h"
#include "quests/quest_controller.h"

namespace game {

using providers::AdEvents;
using providers::AdFormat;
using service_sdk::AdActionType;
using service_sdk::AdType;

namespace {

constexpr float kStartDelay = 0.6f;
/// Retries come no slower after this many failures in a row.
constexpr int kSlowestRetry = 6;
constexpr float kBannerWidthPerScreenHeight = 0.75f;

const AdvertKeys& Keys() { return Settings::Current().adverts; }

const AdsConfig& Config() { return DataFactory::Instance().GetAdsConfig(); }

// Without a player in the scene the answer is false, so an interstitial offered there is tried at
// once.
bool IsHeroWalking() {
  const PlayerController* player = PlayerController::FindInstance();
  return player && player->state == PlayerState::Moving;
}

/// Counts one more advert of the installation, of which the third and the fifth are milestones.
void CountAdvert(std::string_view key, void (AdjustController::*third)(),
                 void (AdjustController::*fifth)()) {
  // Adding 1.0 makes the sum a double, which cannot overflow as an int would; Truncate brings it
  // back to a whole number.
  const int count = Truncate(Preferences::GetInt(key) + 1.0);
  Preferences::SetInt(key, count);
  // Equality, not "at least", lets each milestone go out once as the stored count passes it: 3 and
  // 5 report, 4 and 6 do not.
  if (count == 3) (AdjustController::Instance().*third)();
  if (count == 5) (AdjustController::Instance().*fifth)();
}

// Adds the frame's time while the cooldown runs and, on reaching `length`, clears both flag and
// time so that the next one starts from zero. With a length of 30, a total of 29.9 keeps it
// running and 30 ends it. A length of zero ends it on the next frame.
void RunCooldown(bool& isRunning, float& elapsed, float length) {
  if (!isRunning) return;
  elapsed += Time::Delta();
  if (elapsed < length) return;
  elapsed = 0;
  isRunning = false;
}

}  // namespace

void MaxAdsController::Start() {
  DelayedCall(*this, kStartDelay, [this] { SetAdsTrackingAndInitMax(); });
}

void MaxAdsController::Update() {
  RunCooldown(isDelaying_, time_, Config().timeCheck);
  RunCooldown(isDelayingAfterRW, timeAfterRW_, Config().timeCheckAfterRW);
  // The offer is emptied as it is taken, so it gets one try: if a cooldown or the quest gate
  // refuses it, it is dropped and not repeated each frame.
  if (atStop_ && !IsHeroWalking()) ShowInterstitial({*this, [] {}}, *std::exchange(atStop_, {}));
}

void MaxAdsController::SetAdsTrackingAndInitMax() {
  const auto onInitialized = [this] {
    mediation->SetConsent({.hasUserConsent = true});
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
  };
  mediation->SetVerboseLogging(true);
  // Loading waits for the callback, and each Initialize method adds its listeners before its first
  // load so that no result is missed.
  mediation->Initialize(Keys().sdkKey, {*this, onInitialized});
}

void MaxAdsController::InitializeInterstitialAds() {
  AdEvents& events = mediation->Events(AdFormat::Interstitial);
  events.loaded.AddListener(*this, [this](auto&) { interstitalRetryAttempy_ = 0; });
  events.loadFailed.AddListener(*this, [this](auto&) {
    // The wait doubles with each failure in a row: 2, 4, 8 seconds and so on, up to 64 from the
    // sixth. A successful load sets the count back to 0.
    const int seconds = 1 << std::min(++interstitalRetryAttempy_, kSlowestRetry);
    DelayedCall(*this, static_cast<float>(seconds), [this] { LoadInterstitial(); });
  });
  events.displayed.AddListener(
      *this, [this](auto&) { ReportAdvert(AdType::interstitial, adsName_, AdActionType::view); });
  events.clicked.AddListener(
      *this, [this](auto&) { ReportAdvert(AdType::interstitial, adsName_, AdActionType::click); });
  events.hidden.AddListener(*this, [this](auto&) { OnInterstitialHidden(); });
  events.displayFailed.AddListener(*this, [this](auto&) {
    // Cleared here as well as on hiding, because a flag left set would make every later show
    // request return at once. No cooldown starts, as nothing was seen.
    isShowing_ = false;
    KeepInterstitialLoaded();
  });
  ReportRevenueOf(AdFormat::Interstitial);
  LoadInterstitial();
}

void MaxAdsController::InitializeRewardedAds() {
  AdEvents& events = mediation->Events(AdFormat::Rewarded);
  events.loaded.AddListener(*this, [this](auto&) { rewardRetryAttempt_ = 0; });
  events.loadFailed.AddListener(*this, [this](auto&) {
    // Here the wait grows by steps instead of doubling: 2, 4, 6 seconds, up to 12 from the sixth
    // failure.
    const int seconds = 2 * std::min(++rewardRetryAttempt_, kSlowestRetry);
    DelayedCall(*this, static_cast<float>(seconds), [this] { LoadRewardedVideo(); });
  });
  events.displayed.AddListener(*this, [this](auto&) { OnRewardedDisplayed(); });
  events.clicked.AddListener(
      *this, [this](auto&) { ReportAdvert(AdType::videoReward, adsName_, AdActionType::click); });
  events.hidden.AddListener(*this, [this](auto&) { OnRewardedHidden(); });
  events.displayFailed.AddListener(*this, [this](auto&) {
    isShowing_ = false;
    KeepRewardedLoaded();
  });
  events.rewardReceived.AddListener(*this, [this](auto&) { OnRewardReceived(); });
  ReportRevenueOf(AdFormat::Rewarded);
  KeepRewardedLoaded();
}

void MaxAdsController::InitializeBannerAds() {
  // The width follows from the screen's height: 1920 high gives 1440 wide.
  mediation->CreateBanner(Keys().bannerUnit,
                          {.isAdaptive = false,
                           .width = Screen::Size().y * kBannerWidthPerScreenHeight,
                           .background = Color().WithAlpha(0)});
  ReportRevenueOf(AdFormat::Banner);
}

void MaxAdsController::InitializeMRecAds() {
  mediation->CreateMRec(Keys().mrecUnit, providers::AdPosition::BottomCenter);
  ReportRevenueOf(AdFormat::MRec);
}

void MaxAdsController::ReportRevenueOf(AdFormat format) {
  // Call this once for each format; a second call would add a second listener for the same
  // payments.
  mediation->Events(format).revenuePaid.AddListener(
      *this, [this](const providers::AdInfo& advert) { ReportRevenue(mediation->Name(), advert); });
}

void MaxAdsController::ShowInterstitial(Callback<> onAdClosed, std::string type) {
  // All the checks come before the first assignment, so a refused request cannot overwrite the
  // callback or placement of the advert on screen.
  if (isShowing_ || !IsInterstitialAdsReady()) return;
  if (isDelaying_ || isDelayingAfterRW || !CheckIfCanShowInter()) return;
  adsName_ = std::move(type);
  onAdClosed_ = std::move(onAdClosed);
  // Set before Show, so that a failure reported during that call clears the flag and is not
  // overwritten afterwards.
  isShowing_ = true;
  mediation->Show(AdFormat::Interstitial, Keys().interstitialUnit, adsName_);
  ReportAdvert(AdType::interstitial, adsName_, AdActionType::show);
  CountAdvert("intercount", &AdjustController::LogShowAdFull3, &AdjustController::LogShowAdFull5);
}

void MaxAdsController::OfferInterstitial(std::string type) {
  if (!IsHeroWalking()) return ShowInterstitial({*this, [] {}}, std::move(type));
  if (!atStop_) atStop_ = std::move(type);
}

void MaxAdsController::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                                    std::string type) {
  // Returning before adsName_ changes keeps the events of the current advert under its own
  // placement.
  if (isShowing_) return;
  adsName_ = std::move(type);
  // A ticket goes before a loaded advert. It is spent before the callbacks run, and since no
  // advert appears, isShowing_, the cooldowns and the advert count stay as they were.
  if (Data().Ticket() >= 1) {
    Data().ChangeTicket(-1, "video_ads");
    onUserEarnedReward();
    onAdClosed();
    Send(KyrMessageType::OnUpdateBtnAds);
  } else if (IsVideoRewardAdsReady()) {
    PlayRewarded(std::move(onUserEarnedReward), std::move(onAdClosed));
  } else if (PlayerController* player = PlayerController::FindInstance()) {
    // Only the hero tells the player that no advert is loaded; in a scene without one the request
    // ends silently.
    player->Say("tut_d_noAdsLoad");
  }
}

void MaxAdsController::PlayRewarded(Callback<> onUserEarnedReward, Callback<> onAdClosed) {
  CountAdvert("rwcount", &AdjustController::LogShowReward3, &AdjustController::LogShowReward5);
  Log("AdsVideoShowed");
  onUserEarnedReward_ = std::move(onUserEarnedReward);
  onAdClosed_ = std::move(onAdClosed);
  isShowing_ = true;
  mediation->Show(AdFormat::Rewarded, Keys().rewardedUnit, adsName_);
  Analytics().AdsShow(adsName_);
  Analytics().TrackAdsReward(adsName_, "1", "");
  ReportAdvert(AdType::videoReward, adsName_, AdActionType::show);
}

void MaxAdsController::OnInterstitialHidden() {
  Log("Close Ads");
  isShowing_ = false;
  // time_ is already 0: RunCooldown cleared it when the last cooldown ended, and no interstitial
  // can start while one runs.
  isDelaying_ = true;
  if (onAdClosed_) {
    onAdClosed_();
    Send(KyrMessageType::OnInterAdsShowed);
  }
  KeepInterstitialLoaded();
}

void MaxAdsController::OnRewardedDisplayed() {
  Analytics().AdsView(adsName_);
  Analytics().TrackAdsReward(adsName_, "", "1");
  ReportAdvert(AdType::videoReward, adsName_, AdActionType::view);
  // Asks for the next advert while this one is still on screen, to have it ready sooner.
  KeepRewardedLoaded();
}

void MaxAdsController::OnRewardReceived() {
  Log("onrewardreceive");
  if (onUserEarnedReward_) {
    const QuestController* quests = QuestController::FindInstance();
    Analytics().AdsRemoeAdFullViewed(quests ? quests->currentQuest->id : "");
    onUserEarnedReward_();
  }
  KeepRewardedLoaded();
}

void MaxAdsController::OnRewardedHidden() {
  Log("Đóng quảng cáo Reward");
  // Cleared before the callback, which would otherwise still find IsShowingAdvert() true.
  isShowing_ = false;
  // The cooldown comes first, so that the reward cannot call up an interstitial.
  timeAfterRW_ = 0;
  isDelayingAfterRW = true;
  onAdClosed_();
  KeepRewardedLoaded();
}

void MaxAdsController::ShowBanner() {
  // The flag keeps a repeated call from announcing the banner again; HideBanner clears it.
  if (isShownBanner || !CheckIfCanShowBanner()) return;
  mediation->ShowBanner(Keys().bannerUnit);
  isShownBanner = true;
  Send(KyrMessageType::OnHaveBannerShow);
}

void MaxAdsController::HideBanner() {
  mediation->HideBanner(Keys().bannerUnit);
  isShownBanner = false;
  Send(KyrMessageType::OnHaveBannerHide);
}

bool MaxAdsController::IsInterstitialAdsReady() const {
  return mediation->IsReady(AdFormat::Interstitial, Keys().interstitialUnit);
}

bool MaxAdsController::IsVideoRewardAdsReady() const {
  return mediation->IsReady(AdFormat::Rewarded, Keys().rewardedUnit);
}

void MaxAdsController::LoadInterstitial() {
  mediation->Load(AdFormat::Interstitial, Keys().interstitialUnit);
}

void MaxAdsController::LoadRewardedVideo() {
  mediation->Load(AdFormat::Rewarded, Keys().rewardedUnit);
}

void MaxAdsController::KeepInterstitialLoaded() {
  // Several events lead here for the same advert, so the check avoids asking for another while one
  // is ready.
  if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void MaxAdsController::KeepRewardedLoaded() {
  if (!IsVideoRewardAdsReady()) LoadRewardedVideo();
}

bool MaxAdsController::CheckIfCanShowInter() const {
  return SavedPlayer().IsQuestUnlocked(Config().lvUnlockInterAds);
}

bool MaxAdsController::CheckIfCanShowBanner() const {
  return SavedPlayer().IsQuestUnlocked(Config().lvUnlockBannerAds);
}

void WatchAdvert(const Referable& owner, std::string placement, std::function<void()> grant) {
  // Both callbacks outlive this call and need the same mark, hence the shared pointer. An advert
  // watched to its end sets the mark, and closing it then runs `grant`; one closed early leaves it
  // false and pays nothing. A ticket runs both in turn, before ShowVideoAds returns.
  const auto isEarned = std::make_shared<bool>(false);
  const auto onEarned = [isEarned] { *isEarned = true; };
  const auto onClosed = [isEarned, grant = std::move(grant)] {
    // Taking the mark back as it is read means one reward cannot be granted twice.
    if (std::exchange(*isEarned, false)) grant();
  };
  Ads().ShowVideoAds({owner, onEarned}, {owner, onClosed}, std::move(placement));
}

void OfferInterstitial(std::string placement) { Ads().OfferInterstitial(std::move(placement)); }

}  // namespace game
