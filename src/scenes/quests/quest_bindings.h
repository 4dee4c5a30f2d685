#pragma once

#include <functional>
#include <string>

#include "quests/check_quest_script.h"
#include "quests/tutorials/setup_tut.h"

// How a template ties its object to a quest. A switch hears nothing while its object is off, so it
// goes on one that stays on; its action may be called many times.

namespace game {

/// `object` completes the quest when its script is asked to report.
CheckQuestScript& AddQuestReport(SceneObject& object, std::string questId);
/// Each report adds 1 to the quest's first counter.
CheckQuestScript& AddQuestCount(SceneObject& object, std::string questId);

/// `action` runs from the moment the quest is reached, and at every later level start.
SetupTut& OnQuestReached(SceneObject& object, std::string questId, std::function<void()> action);
/// `action` runs while the quest is the current one.
SetupTutCurrent& OnQuestCurrent(SceneObject& object, std::string questId,
                                std::function<void()> action);

}  // namespace game
