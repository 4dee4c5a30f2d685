#pragma once

namespace game {

struct QuestData;

// What analytics, attribution and the backend are told about the quests.

void LogQuestStart(const QuestData& quest);
void LogQuestFinish(const QuestData& quest);

}  // namespace game
