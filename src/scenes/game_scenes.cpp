/*
 * Stores the settings, ties each scene's name to the function that builds it, and loads the first
 * scene last, when the settings and all four definitions are in place.
 */
#include "scenes/game_scenes.h"

#include "core/flow/scene_controller.h"
#include "engine/render/tiled_map.h"

namespace game {

void StartGame(Settings settings) {
  constexpr const char* kFirstScene = "Start";
  Settings::Current() = std::move(settings);
  Scenes::Define(kFirstScene, BuildFirstScene);
  Scenes::Define(kLoadingScene, BuildLoadingScene);
  Scenes::Define(kWorldScene,
                 [](SceneObject& scene) { BuildWorld(scene, TiledMap::Get(kWorldMap)); });
  Scenes::Define(kDungeonScene, BuildDungeonScene);
  Scenes::Load(kFirstScene);
}

}  // namespace game
