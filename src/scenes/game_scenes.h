#pragma once

#include "core/config/settings.h"

namespace engine {
struct TiledMap;
}

namespace game {

inline constexpr const char* kWorldMap = "maps/world.tmx";

/// Defines the game's scenes in the running application and begins to load the first.
void StartGame(Settings settings);

/// Holds the managers that last for the whole run.
void BuildFirstScene(SceneObject& scene);
void BuildLoadingScene(SceneObject& scene);
void BuildWorld(SceneObject& scene, const TiledMap& map);
void BuildDungeonScene(SceneObject& scene);

}  // namespace game
