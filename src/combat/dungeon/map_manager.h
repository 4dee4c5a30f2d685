#pragma once

#include <memory>
#include <vector>

#include "combat/dungeon/room.h"
#include "core/save/quest_data.h"
#include "engine/scene/singleton.h"

namespace game {

/// Grows a new dungeon from the starting room at every visit, one room at a time.
class MapManager : public Singleton<MapManager>, public IMessageHandle {
 public:
  Ref<SceneObject> roomContainer;
  std::vector<Template> roomTemplates;
  std::vector<Template> bossRoomTemplates;
  /// In the order of growth: the starting room first and, in the end, the boss's last.
  std::vector<Ref<Room>> rooms;
  std::vector<Template> groupEnemyTemplates;
  std::vector<Template> groupBossTemplates;
  std::vector<Template> healTreeTemplates;
  std::vector<Template> chestTemplates;
  int roomNumber = 9;
  Template worldGateTemplate;
  /// What the boss leaves.
  std::shared_ptr<ChestData> chestData = std::make_shared<ChestData>();
  /// Keeps the player in the starting room until the dungeon stands.
  Ref<SceneObject> startSeal;

  /// The rooms have been filled.
  bool IsReady() const { return isReady_; }
  /// Tries the next room, or finishes the dungeon.
  void GenMap();
  void SetupRoom();
  void SpawnChest(const SceneObject& pos);
  void Handle(const Message& /*message*/) override { GenMap(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Finish();
  void LayPaths();
  Routine StartOver();

  int growths_ = 1;
  bool isReady_ = false;
};

}  // namespace game
