/*
 * Runs the countdown after a defeat and turns its outcome into a single message. A paid revival
 * and a timeout both end in `Settle`, which sends the message and destroys the panel. The flag
 * `isCount_` guards the payments, so nothing is charged once the outcome is fixed.
 */
#include "combat/dungeon_windows/lose_panel.h"

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void LosePanel::OnShow() {
  UIWindow::OnShow();
  const bool hasTicket = Data().Ticket() >= 1;
  btnticket->Object().SetActive(hasTicket);
  btnAds->Object().SetActive(!hasTicket);
}

void LosePanel::Update() {
  if (!isCount_ || Ads().IsShowingAdvert()) return;
  timetmp_ += Time::Delta();
  // With `timecount` 10 and 3.4 seconds gone, 6.6 are left: the bar stands at 0.66 and the label
  // shows 6.
  const float left = std::clamp(timecount - timetmp_, 0.f, timecount);
  fill->fillAmount = left / timecount;
  txtcount->SetText(std::to_string(Truncate(left)));
  if (timetmp_ >= timecount) DoneCountdown();
}

void LosePanel::ReviveTicket() {
  if (!isCount_ || Data().Ticket() < 1) return;
  Data().SetTicket(Data().Ticket() - 1);
  Revive();
}

void LosePanel::ReviveGem() {
  if (!isCount_ || Data().Gem() < kGemPrice) return;
  Data().SetGem(Data().Gem() - kGemPrice);
  Revive();
}

void LosePanel::ReviveAds() {
  if (isCount_) WatchAdvert(*this, "revive_ad", [this] { Revive(); });
}

void LosePanel::Revive() { Settle(KyrMessageType::OnRevive); }

void LosePanel::DoneCountdown() { Settle(KyrMessageType::OnRestart); }

void LosePanel::Settle(KyrMessageType fate) {
  // Clears the flag while reading it, so the first caller wins and a late advert reward or timeout
  // does nothing.
  if (!std::exchange(isCount_, false)) return;
  Send(fate);
  Object().Destroy();
}

}  // namespace game
