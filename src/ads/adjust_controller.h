#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace providers {
class Attribution;
}

namespace game {

/// Starts the attribution service and tells it of the player's milestones.
class AdjustController : public Singleton<AdjustController> {
 public:
  AdjustController() { isPersistent = true; }

  Ref<providers::Attribution> attribution;

  /// `value` goes with the event as its "level".
  void LogEvent(const std::string& eventToken, const std::string& value);

  void LogStartMission1();
  void LogStartMission9();
  void LogStartMission12();
  void LogStartMission22();
  void LogShowReward3();
  void LogShowReward5();
  void LogShowAdFull3();
  void LogShowAdFull5();

 private:
  void Start() override { StartRoutine(StartService()); }
  Routine StartService();
  void LogMilestone(const std::string& eventToken);
};

}  // namespace game
