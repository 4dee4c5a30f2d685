#pragma once

#include "core/timing/realtime_countdown.h"

namespace game {

struct MountData;

/// Times the player's ride on the wall clock. It sits on the player's object.
class MountController : public Component {
 public:
  MountController();

  bool isCounting = false;

  /// Adds the grant's time to the saved ride and takes its skin.
  void UpdateMountData(const MountData& grant);
  /// Starts the saved ride, or moves the end of the running one.
  void StartCount();
  /// Starts the saved ride unless one is running.
  void StartFirstCount();

 private:
  void OnEnable() override;
  void OnDisable() override { countdown_.StopCountdown(); }

  static DateTime EndTime();
  void OnCountdownStart();
  void OnCountDownEnd();

  RealtimeCountdown countdown_;
};

}  // namespace game
