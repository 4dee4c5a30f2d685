/*
 * Runs the daily login rewards: loads each day's state from the preferences, offers the first
 * uncollected day unless one was taken today, and pays it out. OnShow loads the state that the
 * other methods share, SetupPopup and CheckIfActive turn it into tiles and a button, and
 * CollectBtn updates, saves and pays in that order.
 */
#include "home/daily_reward/daily_reward_window.h"

#include <algorithm>

#include "core/save/data_controller.h"
#include "engine/assets/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/hud/balances.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"

namespace game {
namespace {

using State = ItemDaily::State;

constexpr std::string_view kLastDayKey = "LastDay";
constexpr std::string_view kReason = "daily_RW";
constexpr int kMostIcons = 10;

std::string DayKey(std::size_t index) { return fmt::format("Day{}", index + 1); }

State StoredState(std::size_t index) {
  return static_cast<State>(Preferences::GetInt(DayKey(index)));
}

int DayOfMonth() { return Time::Now().ToCalendar().day; }

}  // namespace

void ItemDaily::SetupItem(State state) {
  highlight->SetActive(state == State::Active);
  lockImg->SetActive(state == State::Collected);
}

// Reads the preferences rather than the window's fields, so the answer does not depend on OnShow
// having run.
bool DailyRewardWindow::IsDue() {
  if (Preferences::GetInt(kLastDayKey) == DayOfMonth()) return false;
  for (std::size_t i = 0; i < LoginRewards::kDays; ++i) {
    if (StoredState(i) != State::Collected) return true;
  }
  return false;
}

void DailyRewardWindow::OnShow() {
  UIWindow::OnShow();
  for (std::size_t i = 0; i < listday_.size(); ++i) listday_[i] = StoredState(i);
  lastday_ = Preferences::GetInt(kLastDayKey);
  // The button starts off, and only CheckIfActive, at the end of SetupPopup, turns it on.
  AllowCollecting(false);
  SetupPopup();
}

void DailyRewardWindow::SetupPopup() {
  for (std::size_t i = 0; i < listday_.size(); ++i) {
    listItemDaily[i]->SetupItem(listday_[i] == State::Collected ? State::Collected : State::Lock);
  }
  CheckIfActive();
}

void DailyRewardWindow::CheckIfActive() {
  if (lastday_ == DayOfMonth()) return;
  for (std::size_t i = 0; i < listday_.size(); ++i) {
    if (listday_[i] == State::Collected) continue;
    listday_[i] = State::Active;
    // Counted from 1, with 0 treated as no day: for the third day i is 2, this is 3, and the key
    // is "Day3".
    dayActive_ = i + 1;
    listItemDaily[i]->SetupItem(State::Active);
    if (i + 1 < listItemDaily.size()) listItemDaily[i + 1]->tomorrowObj->SetActive(true);
    return AllowCollecting(true);
  }
}

void DailyRewardWindow::CollectBtn() {
  // This must be set before SetupPopup, or CheckIfActive would offer the next day at once. The day
  // is also saved as collected before its reward is paid.
  lastday_ = DayOfMonth();
  AllowCollecting(false);
  if (dayActive_ > 0) listday_[dayActive_ - 1] = State::Collected;
  SetupPopup();
  SaveData();
  ReceiveRW();
}

void DailyRewardWindow::SaveData() const {
  for (std::size_t i = 0; i < listday_.size(); ++i) {
    Preferences::SetInt(DayKey(i), static_cast<int>(listday_[i]));
  }
  Preferences::SetInt(kLastDayKey, lastday_);
}

void DailyRewardWindow::ReceiveRW() {
  if (dayActive_ == 0) return;
  const LoginReward& reward = Content<LoginRewards>().days[dayActive_ - 1];
  const SceneObject& tile = listItemDaily[dayActive_ - 1]->Object();
  const TopPlayerInfo& counters = *Hud().topPlayerInfo;
  if (reward.coins > 0) {
    Data().ChangeCoin(reward.coins, kReason);
    // Only the icons are capped: a reward of 500 coins is credited in full but passes 10 here.
    FlyReward("Coin", std::min(reward.coins, kMostIcons), tile, *counters.iconCoin);
  }
  if (reward.gems > 0) {
    Data().ChangeGem(reward.gems, kReason);
    FlyReward("Gem", std::min(reward.gems, kMostIcons), tile, *counters.iconGem);
  }
  if (reward.tickets > 0) {
    Data().ChangeTicket(reward.tickets, kReason);
    FlyReward("Ticket", std::min(reward.tickets, kMostIcons), tile, *counters.iconTicket);
  }
}

void DailyRewardWindow::AllowCollecting(bool isAllowed) {
  collectBtn->interactable = isAllowed;
  collectBtn->Object().Get<Image>().SetSprite(isAllowed ? "Ui/button_green" : "Ui/button_grey");
}

}  // namespace game
