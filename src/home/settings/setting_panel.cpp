/*
 * Runs the settings window. `OnShow` fills in the device id, the stored name, the slashes and the
 * test controls, and the press handlers act from there. The sound settings have no copy here: a
 * handler flips what `AudioManager` reports, then `ShowSoundSettings` reads it back. The name
 * lives in `Preferences`, apart from the game data that `OnClicksave` writes.
 */
#include "home/settings/setting_panel.h"

#include "core/audio/audio_manager.h"
#include "core/config/data_factory.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "home/hud/test_shortcuts.h"
#include "home/settings/language_panel.h"

namespace game {
namespace {

constexpr std::string_view kNameKey = "PlayerName";
constexpr const char* kDefaultName = "Hei";

}  // namespace

void SettingPanel::OnShow() {
  UIWindow::OnShow();
  Log("DeviceId {}", Device::Info().uniqueId);
  textId->SetText(Device::Info().uniqueId);
  inputFieldName->SetText(Preferences::GetString(kNameKey, kDefaultName));
  ShowSoundSettings();
  cheats->SetActive(DataFactory::Instance().IsTestUser());
}

void SettingPanel::ShowSoundSettings() {
  slashMusic->SetActive(!AudioManager::Music());
  slashSound->SetActive(!AudioManager::SFX());
  slashNoti->SetActive(!AudioManager::Vibration());
}

void SettingPanel::OnEndEditName() {
  std::string name = inputFieldName->Text();
  // Every '|' is dropped before the name is stored, so "a|b" is kept as "ab". The field itself is
  // not rewritten until the window is next shown.
  std::erase(name, '|');
  Preferences::SetString(kNameKey, std::move(name));
}

void SettingPanel::OnClickCopy() { Device::SetClipboard(textId->Text()); }

void SettingPanel::OnClickMusic() {
  AudioManager::Instance().SetMusic(!AudioManager::Music());
  ShowSoundSettings();
}

void SettingPanel::OnClickSound() {
  AudioManager::Instance().SetSFX(!AudioManager::SFX());
  ShowSoundSettings();
}

void SettingPanel::OnClickVibrate() {
  AudioManager::SetVibration(!AudioManager::Vibration());
  ShowSoundSettings();
}

void SettingPanel::OnClickLanguage() {
  // The window has to be open first, as `SetupPanel` runs on the panel found in it. Calling it at
  // each opening marks the language then in use.
  OpenWindow(&PanelManager::panelLanguage).Get<LanguagePanel>().SetupPanel();
}

void SettingPanel::OnClickClose() {
  // Ends the popup's running tweens before the window starts to hide.
  KillTweens(*popup);
  Hide();
}

void SettingPanel::OnClickLogout() {
  SetActive(btnLogin, true);
  SetActive(btnLogout, false);
}

void SettingPanel::OnClicksave() { Data().SaveData(); }

void SettingPanel::BtnCheat() { GiveEarlyGoods(); }

void SettingPanel::BtnDungeon() { SwitchLevel(); }

}  // namespace game
