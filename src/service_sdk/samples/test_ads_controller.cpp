#include "service_sdk/samples/test_ads_controller.h"

#include "engine/ui/label.h"
#include "service_sdk/ads/qel_ad_manager.h"
#include "service_sdk/client/qel_core.h"

namespace service_sdk {

engine::Routine TestAdsController::ShowTime() {
  while (true) {
    textTime->SetText(std::to_string(QelCore::Instance().GetTotalTimePlay()));
    co_await engine::RealSeconds(1);
  }
}

void TestAdsController::ShowVideoAds() {
  CustomAdsController* router = CustomAdsController::Instance();
  if (!router) return;
  QelCore::Instance().MarkPause();
  const auto onClosed = [] {
    engine::Log("Video Ad closed");
    QelCore::Instance().MarkResume();
  };
  router->ShowVideoAds({*this, [] { engine::Log("User nhan thuong"); }}, {*this, onClosed});
}

void TestAdsController::ShowInterstitial() {
  CustomAdsController* router = CustomAdsController::Instance();
  if (!router) return;
  QelCore::Instance().MarkPause();
  const auto onClosed = [] {
    engine::Log("Ad Interstitial closed");
    QelCore::Instance().MarkResume();
    engine::Log("CurrentTime: {}", QelCore::Instance().GetTotalTimePlay());
  };
  router->ShowInterstitial({*this, [] { engine::Log("Ad Interstitial completed"); }},
                           {*this, onClosed});
}

}  // namespace service_sdk
