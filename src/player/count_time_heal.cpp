/*
 * Heals in steps of `Constant::timeHeal`, with the start of the running step kept in the
 * preferences. Steps that passed unattended are made up for at once in `DelayEnable`; after that
 * each ended countdown heals one step and begins the next until the maximum cuts a step short.
 */
#include "player/count_time_heal.h"

#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "engine/storage/preferences.h"
#include "player/player_controller.h"

namespace game {

CountTimeHeal::CountTimeHeal() {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
}

DateTime CountTimeHeal::EndTime() {
  return FromStamp(Preferences::GetFloat(KEY)) + Constant::timeHeal;
}

void CountTimeHeal::DelayEnable() {
  if (LiesAhead(EndTime())) {
    OnCountdownStart();
    return;
  }
  // The stored step itself counts as one. If it ended two and a half steps ago, this gives 1 + 2 =
  // 3.
  Heal(1 + std::trunc((Time::Now() - EndTime()) / Constant::timeHeal));
  if (SavedPlayer().hp < player->maxhp) StartCount();
}

void CountTimeHeal::StartCount() {
  if (isCounting) return;
  Preferences::SetFloat(KEY, ToStamp(Time::Now()));
  OnCountdownStart();
}

void CountTimeHeal::OnCountdownStart() {
  if (std::exchange(isCounting, true)) return;
  countdown_.StartCountdown(EndTime());
}

void CountTimeHeal::OnCountDownEnd() {
  // Cleared first, or else `StartCount` would return without beginning the next step.
  isCounting = false;
  if (Heal(1)) StartCount();
  Log("Heal");
  Data().SaveData();
}

bool CountTimeHeal::Heal(double steps) {
  float& hp = SavedPlayer().hp;
  const float healed =
      hp + static_cast<float>(steps * Constant::timeHeal) * player->playerAttribute.recorver;
  // With 95 of 100 points and a step worth 10, `hp` becomes 100 and the result is false.
  hp = std::min(healed, player->maxhp);
  return healed <= player->maxhp;
}

}  // namespace game
