/*
 * Opens the attribution session one frame after the start and turns milestones into events whose
 * tokens come from the settings. The milestone methods go through LogMilestone, which adds the
 * saved player's account level, and then through LogEvent to the provider.
 */
#include "ads/adjust_controller.h"

#include "core/config/settings.h"
#include "core/save/data_controller.h"
#include "providers/attribution/attribution.h"

namespace game {
namespace {

const AttributionKeys& Keys() { return Settings::Current().attribution; }

}  // namespace

Routine AdjustController::StartService() {
  co_await NextFrame();
  attribution->StartSession(Keys().appToken);
}

void AdjustController::LogEvent(const std::string& eventToken, const std::string& value) {
  attribution->TrackEvent({eventToken, {{"level", value}}});
}

void AdjustController::LogMilestone(const std::string& eventToken) {
  // The level is read at the moment of the call and sent as text: a player at level 7 reports "7".
  LogEvent(eventToken, std::to_string(SavedPlayer().levelAccount));
}

void AdjustController::LogStartMission1() { LogMilestone(Keys().start_m1_1); }

void AdjustController::LogStartMission9() { LogMilestone(Keys().start_m1_9); }

void AdjustController::LogStartMission12() { LogMilestone(Keys().start_m1_12); }

void AdjustController::LogStartMission22() { LogMilestone(Keys().start_m1_22); }

void AdjustController::LogShowReward3() { LogMilestone(Keys().show_reward_3); }

void AdjustController::LogShowReward5() { LogMilestone(Keys().show_reward_5); }

void AdjustController::LogShowAdFull3() { LogMilestone(Keys().show_adfull_3); }

void AdjustController::LogShowAdFull5() { LogMilestone(Keys().show_adfull_5); }

}  // namespace game
