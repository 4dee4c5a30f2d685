/*
 * Shows cached creatives as a delayed icon, an interstitial or a rewarded video. The full-screen
 * views receive their creative and callbacks through Init, and their Start runs a countdown during
 * which the close button is hidden. A click is reported before its link opens. Closing raises the
 * controller's close event and then runs the caller's callback.
 */
#include "service_sdk/ads/ad_views.h"

#include <system_error>

#include "engine/device/device.h"
#include "engine/render/image_file.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "service_sdk/ads/ad_inhouse_controller.h"
#include "service_sdk/ads/qel_ads.h"

namespace service_sdk {
namespace {

/// None when the file is gone or holds no picture.
std::shared_ptr<const engine::Bitmap> ReadPicture(const QelAdsData& creative) {
  try {
    auto picture = engine::DecodeImage(engine::Files::Read(creative.GetAdsPath()).value_or(""));
    return picture ? std::make_shared<engine::Bitmap>(std::move(*picture)) : nullptr;
  } catch (const std::system_error&) {
    return nullptr;
  }
}

void ReportClick(const QelAdsData& creative) {
  QelAds::ActionAds(ActionAdsData::AdsActionType::Click, creative.type, creative.id);
}

}  // namespace

engine::Routine QelAdsIcon::Appear() {
  iconBackground->SetActive(false);
  co_await engine::RealSeconds(delay);
  // Looked up only after the wait, since a controller may have started or gone in the meantime.
  AdInhouseController* controller = AdInhouseController::Instance();
  if (!controller) co_return;
  adsData = controller->GetAdsData(QelAdsType::Icon);
  // Requests a creative and ends the routine; this icon does not wait for the result and stays
  // hidden.
  if (!adsData) co_return controller->LoadIconAd();
  controller->OnShowIconAd([this](const QelAdsData& creative) {
    adsImage->picture = ReadPicture(creative);
    // ShowAd catches this and raises the open-failed event, while the background stays inactive.
    if (!adsImage->picture) throw std::runtime_error("The file holds no picture");
    iconBackground->SetActive(true);
  });
}

void QelAdsIcon::OnClickAds() {
  if (!adsData) return;
  ReportClick(*adsData);
  engine::Device::OpenLink(adsData->urlRedirect);
}

void FullScreenAdView::OnClickAds() {
  if (!adsData) return;
  ReportClick(*adsData);
  AdInhouseController::OnClickAd(*adsData);
}

void FullScreenAdView::OnClickClose() {
  // A second click on a view that is already closing is dropped, so onClose runs once.
  if (Object().IsDoomed()) return;
  Object().Destroy();
  if (adsData) AdInhouseController::OnCLoseAd(*adsData);
  onClose();
}

engine::Routine FullScreenAdView::CountDown() {
  closeBtn->SetActive(false);
  // With a waitTime of 5 the text runs 5, 4, 3, 2, 1 and the fill 1, 0.8, 0.6, 0.4, 0.2. Steps are
  // whole seconds, so 2.5 takes three of them. At 0 the loop is skipped, and with it the division.
  for (float eslapseTime = 0; eslapseTime < waitTime; ++eslapseTime) {
    countDownText->SetText(std::to_string(engine::Truncate(waitTime - eslapseTime)));
    countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
    co_await engine::RealSeconds(1);
  }
  countDownCircle->Object().SetActive(false);
  closeBtn->SetActive(true);
}

void QelInterstitialAds::Init(QelAdsData creative, engine::Callback<> onClosed) {
  adsData = std::move(creative);
  onClose = std::move(onClosed);
}

void QelInterstitialAds::Start() {
  if (adsData) {
    adsImage->picture = ReadPicture(*adsData);
    // Without a picture only the image is hidden; the countdown still runs, so the view can be
    // closed.
    if (!adsImage->picture) adsImage->Object().SetActive(false);
  }
  countDownCircle->Object().SetActive(true);
  StartRoutine(CountDown());
}

void QelVideoAds::Init(QelAdsData creative, engine::Callback<> onEarned,
                       engine::Callback<> onClosed) {
  adsData = std::move(creative);
  onUserEarnedReward = std::move(onEarned);
  onClose = std::move(onClosed);
}

void QelVideoAds::Start() {
  if (adsData && adsData->IsAdsAvaiable()) videoPlayer->Play(adsData->GetAdsPath());
  StartRoutine(CountDownToReward());
}

engine::Routine QelVideoAds::CountDownToReward() {
  co_await CountDown();
  installBtn->SetActive(true);
  onUserEarnedReward();
}

}  // namespace service_sdk
