#pragma once

#include "core/messages/message.h"

namespace game {

class UIPanelAnim;

/// The base of every window. Whoever opens one sets it up at once; it is wired when it first runs,
/// and destroys itself when it is closed.
class UIWindow : public Component, public IMessageHandle {
 public:
  /// What the advert button gives.
  static constexpr int kAdvertCoins = 100;

  // Any of these may be left out.
  /// The inner panel, which carries the opening and closing animation.
  Ref<SceneObject> window;
  /// Darkens what lies behind the panel, and keeps touches from it.
  Ref<Image> shade;
  Ref<Button> closeBtn;
  Ref<Button> adsBtn;
  /// Holds still until the window has opened.
  Ref<ScrollView> scrollRect;
  /// Closing switches the window off instead of destroying it.
  bool justHide = false;

  void Handle(const Message& message) override;
  /// From this call on the window takes no input, and further calls do nothing. A window that is
  /// being destroyed is left as it is.
  virtual void Hide();
  /// Offers coins for an advert.
  virtual void BtnAds();
  /// Lets touches round the panel through to what lies behind it, such as the joystick, while the
  /// panel itself still takes them.
  void LetTouchesPass();
  /// Called when the player's coins have changed.
  virtual void UpdateBtn() {}

  bool IsClosing() const { return isClosing_; }

 protected:
  virtual void OnShow();

 private:
  void Start() final;
  void SetClosing(bool isClosing);
  void Close();

  Ref<UIPanelAnim> uIPanelAnim_;
  bool isClosing_ = false;
};

/// A window that shows one text.
class NotificationPanel : public UIWindow {
 public:
  Ref<Label> txtcontent;

  void SetupPanel(std::string content);
};

}  // namespace game
