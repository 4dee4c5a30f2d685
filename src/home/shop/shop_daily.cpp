/*
 * Times the daily shop and raises events for others to act on: `resetEvent` for new offers,
 * `setupEvent` to show them. The start of the period is in the save, so enabling either resumes
 * the countdown or, if the period has run out, begins a new one. Refreshes for gems or an advert
 * bring new offers but leave the running period alone.
 */
#include "home/shop/shop_daily.h"

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/price_button.h"
#include "core/utils/utils.h"
#include "engine/ui/label.h"
#include "home/shop/gem_prompts.h"

namespace game {
namespace {

constexpr int kFirstRefreshPrice = 2;

}  // namespace

DateTime ShopDaily::StartTime() { return FromStamp(Saved().timeResetDailyShop); }

void ShopDaily::SetStartTime(DateTime start) { Saved().timeResetDailyShop = ToStamp(start); }

void ShopDaily::Awake() {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  countdown_.OnEverySecondCount.AddListener(
      *this, [this](TimeSpan remaining) { OnEverySecondCount(remaining); });
}

void ShopDaily::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnCurrencyChange});
  // A period that began at 08:00 lasts six hours: at 13:00 it is resumed, at 15:00 it is over and
  // a new one starts.
  if (LiesAhead(StartTime() + kPeriod)) {
    OnCountdownStart();
  } else {
    OnCountDownEnd();
  }
  ShowPrice();
  setupEvent();
}

void ShopDaily::OnDisable() { Unsubscribe(*this); }

void ShopDaily::OnCountdownStart() {
  if (!countdown_.IsCounting()) countdown_.StartCountdown(StartTime() + kPeriod);
}

void ShopDaily::OnCountDownEnd() {
  // Comes before `StartCount`, which does nothing while a countdown is running.
  countdown_.StopCountdown();
  resetEvent();
  Saved().pricerefreshDailypack = kFirstRefreshPrice;
  ShowPrice();
  StartCount();
}

void ShopDaily::StartCount() {
  if (countdown_.IsCounting()) return;
  SetStartTime(Time::Now());
  countdown_.StartCountdown(Time::Now() + kPeriod);
}

void ShopDaily::OnEverySecondCount(TimeSpan remaining) {
  if (!txtTime) return;
  // A count that has run slightly past its end shows 00:00:00, not a negative time.
  const TimeSpan shown = std::max(remaining, 0.0);
  txtTime->SetText(fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(shown),
                               Utils::GetMinutes(shown), Utils::GetSeconds(shown)));
}

void ShopDaily::BtnResetGem() {
  int& price = Saved().pricerefreshDailypack;
  buttonUseGem->price = price;
  if (buttonUseGem->CheckIfEnoughGem()) {
    // Pays the price copied to the button, since `price` refers to the saved value and is raised
    // next. Refreshes in one period cost 2, 3, 4 gems and so on.
    Data().ChangeGem(-buttonUseGem->price, "reset_daily");
    price = AddSaturated(price, 1);
    resetEvent();
  }
  ShowPrice();
  // Saves once more after the payment, so that the raised price is kept too.
  Data().SaveData();
}

void ShopDaily::BtnResetAds() {
  Log("reset shop ads");
  // An advert leaves the gem price unchanged.
  WatchAdvert(*this, "reset_shop_daily", [this] { resetEvent(); });
}

void ShopDaily::ShowPrice() {
  const int price = Saved().pricerefreshDailypack;
  txtGem->SetPrice(price);
  txtGem->SetAffordable(Data().Gem() >= price);
}

}  // namespace game
