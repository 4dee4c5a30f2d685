#pragma once

#include "core/timing/realtime_countdown.h"

namespace game {

class PlayerController;

/// Gives hit points back in steps on the wall clock, also while the game is closed.
class CountTimeHeal : public Component {
 public:
  /// The preference that holds the start of the running step.
  static constexpr std::string_view KEY = "HealTime";

  CountTimeHeal();

  Ref<PlayerController> player;
  bool isCounting = false;

  /// Resumes the stored step, or makes up for those that have passed. It needs the player's
  /// `maxhp`.
  void DelayEnable();
  /// Begins a step unless one is running.
  void StartCount();

 private:
  static DateTime EndTime();
  void OnCountdownStart();
  void OnCountDownEnd();
  /// False when the maximum has cut it short.
  bool Heal(double steps);

  RealtimeCountdown countdown_;
};

}  // namespace game
