#include "scenes/game_scenes.h"

#include "core/flow/scene_controller.h"

namespace game {

void StartGame(Settings settings) {
  constexpr const char* kFirstScene = "Start";
  Settings::Current() = std::move(settings);
  Scenes::Define(kFirstScene, BuildFirstScene);
  Scenes::Define(kLoadingScene, BuildLoadingScene);
  Scenes::Define(kWorldScene, BuildWorldScene);
  Scenes::Load(kFirstScene);
}

}  // namespace game
