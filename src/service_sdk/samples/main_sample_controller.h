#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace service_sdk {

/// The hub's widgets.
struct MainGameUI {
  engine::Ref<engine::Label> txtLoginStatus;
  engine::Ref<engine::Label> txtUpdateMessage;
  engine::Ref<engine::Label> txtDeviceId;
  engine::Ref<engine::Label> txtOS;
  engine::Ref<engine::Label> txtVersion;
  engine::Ref<engine::Label> txtPackageName;
  engine::Ref<engine::Label> txtSdkVersion;
  engine::Ref<engine::Label> txtCustomData;
  engine::Ref<engine::Button> btnAdsInhouse;
  engine::Ref<engine::Button> btnLeaderboard;
};

/// Shows how an application starts the SDK: remote settings, update check, login.
class MainSampleController : public engine::Component {
 public:
  MainGameUI gameUI;

 private:
  void Awake() override;
  void Start() override;

  void SetQelEventHandler();
  void SetButtonClickEvent();
  void GetQelConfig();
  void ShowLoginInfo();
  void CheckUpdate();
  void InitQel();
  void OnLoginSuccess();
};

}  // namespace service_sdk
