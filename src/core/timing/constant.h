#pragma once

#include "core/prelude.h"

namespace game {

struct Constant {
  static constexpr int kFrameRate = 60;
  static constexpr TimeSpan kMinute = 60;

  /// 2024-01-01 00:00 on the local clock, from which stored times count.
  static constexpr DateTime originalTime{1'704'067'200};
  static constexpr float ENEGY_CAPACITY = 30;

  static constexpr TimeSpan timeMount = 3 * kMinute;
  static constexpr TimeSpan timeTree = 25;
  static constexpr TimeSpan timeGenTree = 3;
  static constexpr TimeSpan timeGenPlank = 5;
  static constexpr TimeSpan timeRock = 30;
  static constexpr TimeSpan timeGenRock = 3;
  static constexpr TimeSpan timeGenStone = 5;
  static constexpr TimeSpan timeGenBread = 5;
  static constexpr TimeSpan timeSalt = 30;
  static constexpr TimeSpan timeHole = 7 * kMinute;
  static constexpr TimeSpan timePotato = 30;
  static constexpr TimeSpan timeWheat = 45;
  static constexpr TimeSpan timeApple = 45;
  static constexpr TimeSpan timeHeal = 10;
  static constexpr TimeSpan timeBoostAxe = 5 * kMinute;
  static constexpr TimeSpan timeBoostPickaxe = 5 * kMinute;
  static constexpr TimeSpan timeBoostScythe = 5 * kMinute;
  static constexpr TimeSpan timeAdsCart = 5 * kMinute;
};

/// A moment as it is stored. Its 32 bits hold today's dates only to the nearest 8 or 16 seconds.
constexpr float ToStamp(DateTime moment) {
  return static_cast<float>(moment - Constant::originalTime);
}
constexpr DateTime FromStamp(float stamp) { return Constant::originalTime + stamp; }

/// At least one whole second is left until `end`.
inline bool LiesAhead(DateTime end) { return end - Time::Now() >= 1; }

}  // namespace game
