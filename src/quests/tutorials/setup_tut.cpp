/*
 * Raises a quest's setup events from its saved state each time OnSetupTut arrives while the
 * component is enabled.
 */
#include "quests/tutorials/setup_tut.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "quests/quest_controller.h"

namespace game {

void QuestSwitch::OnEnable() { Subscribe(*this, {KyrMessageType::OnSetupTut}); }

void QuestSwitch::OnDisable() { Unsubscribe(*this); }

void QuestSwitch::SetupTutorial() {
  // An id without a saved record raises neither event.
  if (const QuestData* quest = SavedPlayer().FindQuest(idTut)) Switch(*quest);
}

void SetupTut::Switch(const QuestData& quest) {
  if (quest.isunlock) onSetup();
  if (quest.isComplete) onSetupComplete();
}

void SetupTutCurrent::Switch(const QuestData& quest) {
  if (quest.id == Quests().currentQuest->id) onSetup();
}

}  // namespace game
