#include "service_sdk/samples/main_sample_controller.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "service_sdk/app/qel_app.h"
#include "service_sdk/client/qel_core.h"
#include "service_sdk/samples/sample_scenes.h"
#include "service_sdk/timers/qel_total_time_play.h"
#include "service_sdk/timers/timers.h"
#include "service_sdk/users/qel_user.h"

namespace service_sdk {

void MainSampleController::Awake() {
  engine::Preferences::DeleteKey(QelTotalTimePlay::kPreference);
  engine::Preferences::DeleteKey(QelSessionTime::kFirstSessionPreference);
  engine::Preferences::DeleteKey(QelSessionTime::kPreference);
}

void MainSampleController::Start() {
  SetQelEventHandler();
  SetButtonClickEvent();
  GetQelConfig();
  QelCore::Instance().SetFunctionGetAdjustId(QelCore::Instance(),
                                             [] { return "your-attribution-id"; });
}

void MainSampleController::SetQelEventHandler() {
  QelCore& client = QelCore::Instance();
  client.OnLoginSuccess.AddListener(*this, [this] { OnLoginSuccess(); });
  client.OnApiError.AddListener(
      *this, [](const std::string& url, std::int64_t status, const std::string& message) {
        engine::LogError("apiUrl: {} - {}", url, status);
        engine::LogError("error: {}", message);
      });
}

void MainSampleController::SetButtonClickEvent() {
  gameUI.btnAdsInhouse->onClick.AddListener(*this,
                                            [] { engine::Scenes::LoadAlone(kSampleAdsScene); });
  gameUI.btnLeaderboard->onClick.AddListener(*this,
                                             [] { engine::Scenes::LoadAlone(kLeaderBoardScene); });
}

void MainSampleController::GetQelConfig() {
  const auto onConfig = [this](const ConfigResponse& config) {
    QelCore::Instance().SetEnvironment(config.environment);
    ShowLoginInfo();
    CheckUpdate();
  };
  QelCore::Instance().GetConfig({*this, onConfig});
}

void MainSampleController::ShowLoginInfo() {
  const LoginInfo& info = QelCore::Instance().GetLoginInfo();
  gameUI.txtDeviceId->SetText("DeviceId: " + info.deviceId);
  gameUI.txtOS->SetText("OS: " + std::to_string(static_cast<int>(info.os)));
  gameUI.txtVersion->SetText("Version: " + info.version);
  gameUI.txtPackageName->SetText("PackageName: " + info.pkName);
  gameUI.txtSdkVersion->SetText("SdkVersion: " + info.sdkVersion);
}

void MainSampleController::CheckUpdate() {
  const auto onUpdate = [this](const UpdateInfo& update) {
    if (update.forceUpdate == 1) gameUI.txtUpdateMessage->SetText("Force: " + update.message);
    if (update.forceUpdate == 0) gameUI.txtUpdateMessage->SetText("Not Force: " + update.message);
    InitQel();
  };
  const auto onNothing = [this] {
    gameUI.txtUpdateMessage->SetText("Nothing Update");
    InitQel();
  };
  const auto onError = [this](std::int64_t, const std::string& message) {
    engine::LogError("{}", message);
    gameUI.txtUpdateMessage->SetText("Get Update Error: " + message);
    InitQel();
  };
  QelApp::GetUpdate(LanguageCode::en, {*this, onUpdate}, {*this, onNothing}, {*this, onError});
}

/// An application puts the values of its own accounts here.
void MainSampleController::InitQel() {
  using Admob = AdmobInfo::AdmobAdFormat;
  using Max = MAXInfo::MAXAdFormat;
  QelCore& client = QelCore::Instance();
  client.SetAdjustInfo({"your-app-token", "sandbox", "1.0"});
  client.SetIronSourceInfo({"your-app-key", "1.0"});
  client.SetAdmobInfo({"your-app-id",
                       {{"app-open-unit", Admob::AppOpen},
                        {"banner-unit", Admob::Banner},
                        {"interstitial-unit", Admob::Interstitial},
                        {"rewarded-interstitial-unit", Admob::RewardedIntersitial},
                        {"rewarded-unit", Admob::Rewarded},
                        {"native-unit", Admob::Native}}});
  client.SetMAXInfo({"your-sdk-key",
                     "1.0",
                     {{"banner-unit", Max::Banner},
                      {"interstitial-unit", Max::Interstitial},
                      {"native-unit", Max::Native},
                      {"rectangle-unit", Max::MREC},
                      {"rewarded-unit", Max::Rewarded}}});
  client.SetFacebookInfo({"your-app-id", "your-client-token"});
  client.Init();
}

void MainSampleController::OnLoginSuccess() {
  gameUI.txtLoginStatus->SetText("Qel Logged");
  const auto onProperties = [this](const UserProperties& user) {
    gameUI.txtCustomData->SetText(engine::ToJson(user.data));
  };
  const auto onError = [](std::int64_t, const std::string& message) {
    engine::LogError("{}", message);
  };
  QelUser::GetProperties({*this, onProperties}, {*this, onError});
}

}  // namespace service_sdk
