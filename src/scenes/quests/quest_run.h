#pragma once

#include "core/flow/game_manager.h"

namespace game {

// Where `AddQuestRun` puts the three, below the scene.
inline constexpr const char* kQuestsPath = "Quests";
inline constexpr const char* kGuidePath = "Quests/Guide";
inline constexpr const char* kTutorialsPath = "Quests/Tutorials";

/// Adds the quest controller, the guide point and the registry of tutorials. It comes before the
/// world's registry: a message reaches the latest subscriber first, and the quests are to find the
/// world restored.
void AddQuestRun(SceneObject& scene, SceneName name);

}  // namespace game
