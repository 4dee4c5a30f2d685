#pragma once

#include "core/ui/ui_window.h"

namespace engine {
class TextField;
}

namespace game {

/// Sound, the player's name, the device's id, the way to the languages and the test controls.
class SettingPanel : public UIWindow {
 public:
  Ref<SceneObject> popup;
  Ref<TextField> inputFieldName;
  Ref<Label> textId;
  /// Each marks its setting as off: music, effects and vibration.
  Ref<SceneObject> slashMusic;
  Ref<SceneObject> slashSound;
  Ref<SceneObject> slashNoti;
  /// These two may be left out.
  Ref<SceneObject> btnLogin;
  Ref<SceneObject> btnLogout;
  /// The controls that only test devices see.
  Ref<SceneObject> cheats;

  void OnEndEditName();
  void OnClickCopy();
  void OnClickMusic();
  void OnClickSound();
  void OnClickVibrate();
  void OnClickLanguage();
  void OnClickClose();
  void OnClickLogin() { OnClickClose(); }
  void OnClickLogout();
  void OnClicksave();

  void BtnCheat();
  void BtnDungeon();

  // No service stands behind these, so the window has no buttons for them.
  void OnClickFeedBack() {}
  void OnClickGiftCode() {}
  void OnClickLikeUs() {}
  void OnClickPrivacy() {}
  void OnClickTutorial() {}
  void OnClickNoti() {}
  void ShowOutsidePanel() {}
  void RefreshVersionText() {}

 private:
  void OnShow() override;
  void ShowSoundSettings();
};

}  // namespace game
