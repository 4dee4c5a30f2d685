/*
 * Shows one boost's countdown on the HUD, driven purely by messages. The start message shows the
 * row, each tick sets the bar and the clock, and the end message hides the row. Which three
 * messages count is fixed at construction, so the same code serves the tools and the mount. The
 * mount's variant also swaps the icon when the row appears.
 */
#include "player/boosts/boost_gold_ui.h"

#include <fmt/core.h>

#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

/// "04:59", or from an hour on "01:00:00".
std::string ClockText(TimeSpan remaining) {
  // The clamp keeps an overrun countdown at "00:00" instead of a negative time.
  const int seconds = std::max(Truncate(remaining), 0);
  const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  // With 3725 seconds left, `withinHour` is "02:05" and the result "01:02:05".
  return seconds < 3600 ? withinHour : fmt::format("{:02}:{}", seconds / 3600, withinHour);
}

}  // namespace

void BoostGoldUI::OnEnable() { Subscribe(*this, {messages_.start, messages_.tick, messages_.end}); }

void BoostGoldUI::OnDisable() { Unsubscribe(*this); }

void BoostGoldUI::Handle(const Message& message) {
  // A saved boost may have resumed before this widget was listening.
  const bool hasMissedStart = message.type == messages_.tick && !ObjBoost->IsActiveSelf();
  // This comes before the tick is handled, so a late row appears already filled by the same
  // message.
  if (message.type == messages_.start || hasMissedStart) StartCountUI();
  if (message.type == messages_.tick) CountingUI(message.data.share, message.data.remaining);
  if (message.type == messages_.end) EndCountUI();
}

void BoostGoldUI::StartCountUI() {
  ObjBoost->SetSiblingIndex(0);
  ObjBoost->SetActive(true);
}

void BoostGoldUI::EndCountUI() { ObjBoost->SetActive(false); }

void BoostGoldUI::CountingUI(float amount, TimeSpan remaining) {
  fillImg->fillAmount = amount;
  txtTime->SetText(ClockText(remaining));
}

void BoostMount::StartCountUI() {
  BoostGoldUI::StartCountUI();
  UpdateMountPet();
}

void BoostMount::UpdateMountPet() {
  const auto& mounts = GameManager::Instance().mountScriptables;
  const auto ridden = std::ranges::find(mounts, SavedPlayer().mountData.skin, &MountScriptable::id);
  // Without a mount whose id is the saved skin, the icon keeps the sprite it had.
  if (ridden == mounts.end()) return;
  Log("{}", ridden->id);
  iconImg->SetSprite(ridden->petSprite);
}

}  // namespace game
