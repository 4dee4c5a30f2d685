/*
 * Refills the free gems and the day's gem adverts unless the saved day is today, going by calendar
 * day and not by hours passed.
 */
#include "home/shop/free_gems.h"

#include "core/save/data_controller.h"
#include "engine/time/time.h"

namespace game {
namespace {

constexpr int kGemAdvertsPerDay = 10;

}  // namespace

void RenewFreeGems() {
  GameData& saved = Saved();
  if (saved.dayWatchAdsGem == Time::Now().ToCalendar().dayOfYear) return;
  saved.freeGemCount = kGemAdvertsPerDay;
  saved.freegemtaken = false;
}

}  // namespace game
