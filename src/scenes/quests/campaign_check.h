#pragma once

#include <span>
#include <string>
#include <vector>

#include "quests/quest_scriptable.h"

namespace game {

/// What would keep `quests` from being played to the end in the world `scene`, or from looking
/// right: a quest that nothing reports or that lacks its tutorial, icon or terms, one out of its
/// fixed place, an object that waits for an unknown quest, a story without its pictures or terms.
std::vector<std::string> FindCampaignFaults(std::span<const QuestScriptable> quests,
                                            SceneObject& scene);

}  // namespace game
