/*
 * Passes a quest's start or finish to the level log and to analytics, and the start of three
 * quests to attribution too.
 */
#include "quests/quest_log.h"

#include "ads/adjust_controller.h"
#include "ads/firebase_service_controller.h"
#include "ads/qel_controller.h"
#include "core/save/quest_data.h"

namespace game {

void LogQuestStart(const QuestData& quest) {
  QelController::Instance().LevelLog(quest);
  Analytics().QuestStart(quest.id);
  Analytics().TrackQuest(quest.id, "1", "");

  AdjustController& attribution = AdjustController::Instance();
  if (quest.id == "q_s_intro") {
    attribution.LogStartMission1();
  } else if (quest.id == "q_b_forge") {
    attribution.LogStartMission9();
    attribution.LogStartMission12();
  } else if (quest.id == "q_b_stoneMine") {
    attribution.LogStartMission22();
  }
}

// DoneMission calls this before it sets isClaim, so the record passed on still reads as unclaimed.
void LogQuestFinish(const QuestData& quest) {
  QelController::Instance().LevelLog(quest);
  Analytics().QuestFinish(quest.id);
  Analytics().TrackQuest(quest.id, "", "1");
}

}  // namespace game
