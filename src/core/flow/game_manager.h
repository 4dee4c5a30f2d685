#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/flow/mount_scriptable.h"
#include "core/messages/message.h"
#include "core/save/equipment_data.h"
#include "engine/scene/singleton.h"

namespace engine {
class Joystick;
}

namespace game {

class BackpackController;
class CameraController;
class PlayerController;
class WorldController;

enum class SceneName { World, Dungeon };

struct JoyStickPanel : Component {
  Ref<Joystick> joystick;
  Ref<CanvasGroup> canvasGroup;
};

/// Holds a level's main references and starts the level once all its objects are enabled.
class GameManager : public Singleton<GameManager>, public IMessageHandle {
 public:
  Ref<CameraController> camControl;
  Ref<game::JoyStickPanel> JoyStickPanel;
  Ref<WorldController> worldController;
  Ref<BackpackController> backpackController;
  Ref<PlayerController> player;
  std::span<const EquipmentScriptableObj> equipmentScriptableObjs;
  std::span<const BlueprintScriptableObj> blueprintScriptableObjs;
  std::vector<MountScriptable> mountScriptables;
  /// A colour code for each tier.
  std::vector<std::string> colorString;
  SceneName sceneName = SceneName::World;

  Color GetColorTier(Tier tier) const;
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
};

/// The parent of the drops, popups, projectiles and chests of the level.
SceneObject& PropContainer();

}  // namespace game
