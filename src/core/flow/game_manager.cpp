#include "core/flow/game_manager.h"

#include <filesystem>

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_window.h"
#include "core/utils/utils.h"
#include "engine/base/utf8.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "world/world_controller.h"

namespace game {

using enum KyrMessageType;

namespace {

/// Where the copy of a save that could not be read is kept, until the player has closed the notice.
constexpr const char* kUntoldCopyKey = "untoldDamagedSave";

/// After a save that could not be read has been set aside, until the player closes the notice: a
/// game that ends before that tells it again when it next starts. The quest's story waits for it.
void TellOfDamagedSave() {
  if (const std::optional<std::string> copy = Data().TakeDamagedCopy()) {
    Preferences::SetString(kUntoldCopyKey, *copy);
  }
  if (!Preferences::HasKey(kUntoldCopyKey)) return;
  auto& notice = OpenWindow(&PanelManager::longNotificationPanel).Get<NotificationPanel>();
  notice.SetupPanel("UI_save_damaged");
  const std::filesystem::path path(Printable(Preferences::GetString(kUntoldCopyKey)));
  notice.txtcontent->SetParameter("file", path.filename());
  notice.txtcontent->SetParameter("folder", path.parent_path());
  notice.closeBtn->onClick.AddListener(notice, [] { Preferences::DeleteKey(kUntoldCopyKey); });
}

}  // namespace

void GameManager::OnEnable() {
  Subscribe(*this,
            {OnGameStart, OnUnFreezePlayer, OnFreezePlayer, OnHideJoysticks, OnShowJoysticks});
}

void GameManager::OnDisable() { Unsubscribe(*this); }

void GameManager::Start() {
  Send(OnGameStart);
  Send(OnPrepareLevel);
  Send(OnDonePrepareLevel);
  TellOfDamagedSave();
}

void GameManager::OnApplicationPause(bool isPaused) {
  // A paused application may be ended, or lose power, without another word.
  Data().SaveData(isPaused ? Files::Durability::Disk : Files::Durability::Process);
}

void GameManager::Handle(const Message& message) {
  switch (message.type) {
    case OnGameStart: Ads().ShowBanner(); break;
    case OnFreezePlayer:
    case OnHideJoysticks:
      JoyStickPanel->joystick->Reset();
      JoyStickPanel->canvasGroup->SetAlpha(0);
      break;
    case OnUnFreezePlayer:
    case OnShowJoysticks: JoyStickPanel->canvasGroup->SetAlpha(1); break;
    default: break;
  }
}

Color GameManager::GetColorTier(Tier tier) const {
  const auto index = static_cast<std::size_t>(tier);
  return Utils::GetTagColor(colorString.at(index < colorString.size() ? index : 0));
}

SceneObject& PropContainer() { return *GameManager::Instance().worldController->itemPropContainer; }

}  // namespace game
