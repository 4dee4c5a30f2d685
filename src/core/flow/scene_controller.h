#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

class LoadSceneController;

inline constexpr const char* kWorldScene = "World";
inline constexpr const char* kDungeonScene = "Dungeon1_1";
inline constexpr const char* kLoadingScene = "LoadingScene";

/// Starts the game and switches between its scenes.
class SceneController : public Singleton<SceneController> {
 public:
  SceneController() { isPersistent = true; }

  /// With both flags false, as the game passes them, it switches through the loading screen, after
  /// any switch that is under way.
  void LoadScene(std::string sceneName, bool isCurrentAddressable = false,
                 bool isNextAddressable = false);
  void LoadSceneInstantly(std::string sceneName);

  /// No switch is under way.
  bool CanLoadScene() const { return canLoadScene_; }

 private:
  /// The timing of a switch through the loading screen, in real seconds.
  struct Pace {
    double beforeUnload;
    double poll;
    double fadeOut;
  };

  void OnRegistration() override;
  void Start() override;
  void Update() override;

  Routine EnterWorld();
  Routine TakeTurn(Routine sceneSwitch);
  Routine SwitchBehindLoadingScreen(std::string sceneName, Pace pace);
  Routine SwitchDirectly(std::string sceneName);

  bool canLoadScene_ = true;
};

}  // namespace game
