/*
 * Runs a window from its first frame to its closing. Start finds the panel's animation and lets
 * OnShow wire the buttons and the price message; Hide blocks input, unsubscribes and plays the
 * closing animation, and Close then destroys the window or switches it off. The closing flag ties
 * these together: it keeps Start from wiring a window on its way out and Hide from running twice.
 */
#include "core/ui/ui_window.h"

#include "ads/max_ads_controller.h"
#include "core/audio/audio_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/anim_triggers.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "player/props/item_prop.h"

namespace game {
namespace {

constexpr float kClosingSeconds = 0.2f;
constexpr float kScrollDelay = 1;

constexpr const char* kAdvertPlacement = "coin_ad";
constexpr int kAdvertIcons = 10;

}  // namespace

void UIWindow::Start() {
  if (window) uIPanelAnim_ = window->Find<UIPanelAnim>();
  // Hide may be called before the first run, and a window already closing needs no wiring.
  if (!isClosing_) OnShow();
}

void UIWindow::OnShow() {
  Subscribe(*this, {KyrMessageType::OnUpdateEnoughPrice});
  if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { Hide(); });
  if (adsBtn) adsBtn->onClick.AddListener(*this, [this] { BtnAds(); });
  if (uIPanelAnim_ && scrollRect) {
    DelayedCall(
        *scrollRect, kScrollDelay, [view = scrollRect] { view->SetEnabled(true); }, Clock::Real);
  }
}

void UIWindow::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnUpdateEnoughPrice) UpdateBtn();
}

void UIWindow::Hide() {
  // A window that goes with its scene, or with the whole game, has nothing left to close: what it
  // would tell may already be gone.
  if (isClosing_ || Object().IsDoomed()) return;
  SetClosing(true);
  MessageManager::Instance().RemoveSubcriber(KyrMessageType::OnUpdateEnoughPrice, *this);
  PlaySound("Back UI");
  // Without an animation there is nothing to wait for.
  if (!uIPanelAnim_) return Close();
  uIPanelAnim_->PlayAnimClose();
  // Real time lets the window close even while the game's time scale is zero.
  DelayedCall(*this, kClosingSeconds, [this] { Close(); }, Clock::Real);
}

void UIWindow::SetClosing(bool isClosing) {
  isClosing_ = isClosing;
  CanvasGroup* group = Object().Find<CanvasGroup>();
  (group ? *group : Object().Add<CanvasGroup>()).interactable = !isClosing;
}

void UIWindow::Close() {
  if (!justHide) return Object().Destroy();
  Object().SetActive(false);
  // A window kept for reuse has to take input again, and the next Hide would return early if the
  // flag stayed set.
  SetClosing(false);
}

void UIWindow::BtnAds() {
  // The reward belongs to the HUD, so it is paid even if this window has closed by then.
  WatchAdvert(Hud(), kAdvertPlacement, [window = Ref(Object())] {
    Data().ChangeCoin(kAdvertCoins, kAdvertPlacement);
    // Only the flying icons need the window; the coins are already paid.
    if (!window) return;
    ItemPropUI::SpawnUI("Coin", kAdvertIcons, *window, *Hud().topPlayerInfo->iconCoin, true, true,
                        {Hud(), SendRewardMessages});
  });
}

void UIWindow::LetTouchesPass() {
  if (shade) shade->raycastTarget = false;
  // Comes after the shade, so that an image serving as both still takes touches.
  if (Image* panel = window ? window->Find<Image>() : nullptr) panel->raycastTarget = true;
}

void NotificationPanel::SetupPanel(std::string content) { txtcontent->SetTerm(std::move(content)); }

}  // namespace game
