#pragma once

#include "core/config/settings.h"

namespace game {

/// Defines the game's scenes in the running application and begins to load the first.
void StartGame(Settings settings);

/// Holds the managers that last for the whole run.
void BuildFirstScene(SceneObject& scene);
void BuildLoadingScene(SceneObject& scene);
void BuildWorldScene(SceneObject& scene);

}  // namespace game
