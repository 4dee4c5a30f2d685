/*
 * Ties objects to quests by adding a component that holds the quest's id: either a script that
 * reports to the quest, or a switch that runs an action for it.
 */
#include "scenes/quests/quest_bindings.h"

namespace game {

namespace {

// Both kinds of switch are set up alike and differ only in their class, which decides when onSetup
// fires. Each call adds a further switch, so one object can serve several quests.
template <class Switch>
Switch& AddSwitch(SceneObject& object, std::string questId, std::function<void()> action) {
  auto& questSwitch = object.Add<Switch>();
  questSwitch.idTut = std::move(questId);
  questSwitch.onSetup.AddListener(object, std::move(action));
  return questSwitch;
}

}  // namespace

CheckQuestScript& AddQuestReport(SceneObject& object, std::string questId) {
  auto& script = object.Add<CheckQuestScript>();
  script.id = std::move(questId);
  return script;
}

CheckQuestScript& AddQuestCount(SceneObject& object, std::string questId) {
  CheckQuestScript& script = AddQuestReport(object, std::move(questId));
  script.isNormal = false;
  return script;
}

SetupTut& OnQuestReached(SceneObject& object, std::string questId, std::function<void()> action) {
  return AddSwitch<SetupTut>(object, std::move(questId), std::move(action));
}

SetupTutCurrent& OnQuestCurrent(SceneObject& object, std::string questId,
                                std::function<void()> action) {
  return AddSwitch<SetupTutCurrent>(object, std::move(questId), std::move(action));
}

}  // namespace game
