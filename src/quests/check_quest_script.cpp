/*
 * Passes a quest report to the quest controller, by `id` alone or with an amount and a counter
 * index.
 */
#include "quests/check_quest_script.h"

#include "quests/quest_controller.h"

namespace game {

void CheckQuestScript::CheckQuest() {
  if (isNormal) {
    Quests().CheckQuest(id);
  } else {
    CheckQuestValue(value);
  }
}

void CheckQuestScript::CheckQuestValue(double amount) { Quests().CheckQuest(id, amount, index); }

}  // namespace game
