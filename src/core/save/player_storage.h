#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/items_data.h"

namespace game {

// The saved state of the world's objects. Each object shares its record with the save, so a change
// by the object is written with the next save. A `timeReset` is a stamp; see `ToStamp`.

struct MineralData {
  std::string id;
  Vec2 pos{0, 0};
  /// The start of the last regrowth.
  float timeReset = 0;
  float hp = 0;

  bool operator==(const MineralData&) const = default;
  void Describe(Fields& field);
};

/// Resources' records, as the save holds them. A world may hold thousands of resources, each
/// written twice, and between two saves nearly all stay as they were: a list gives the JSON of the
/// last save again for the records that are unchanged, and writes afresh only those that are not.
struct MineralList : std::vector<std::shared_ptr<MineralData>> {
  using vector::vector;
  using vector::operator=;

  void WriteTo(JsonWriter& writer) const;
};

struct BuildingData {
  std::string id;
  Vec2 pos{0, 0};
  int level = 0;
  /// Stock, or a factory's input.
  std::vector<ItemsData> itemsDatas;
  /// A factory's output.
  std::vector<ItemsData> itemsDatasExchange;
  int generateValue = 0;
  /// It has been built.
  bool isAppear = false;
  /// The start of the running production cycle.
  float timeReset = 0;
  /// What has been delivered, row by row of the cost.
  std::vector<ItemsData> listItemRequire;

  void Describe(Fields& field);
};

struct ListItemData {
  std::vector<ItemsData> list;

  void Describe(Fields& field);
};

struct ListItemDataList {
  std::vector<ListItemData> list;

  void Describe(Fields& field);
};

struct ShipData {
  std::string id;
  Vec2 pos{0, 0};
  /// The levels repaired.
  int level = 0;
  ListItemDataList itemsDatas;
  bool isAppear = false;
  float timeReset = 0;
  /// What has been delivered, level by level.
  ListItemDataList listItemRequire;

  void Describe(Fields& field);
};

/// A plot of land under clouds or behind blocks.
struct GroupCloudData {
  std::string id;
  Vec2 pos{0, 0};
  bool isUnlock = false;
  std::vector<ItemsData> listItemRequire;
  double coinReceive = 0;

  void Describe(Fields& field);
};

struct AIWorkerData {
  std::string id;
  Vec2 pos{0, 0};
  /// The type that the worker gathers and, unless it is a flexible one, its load.
  ItemsData itemsData;
  /// A flexible worker's load.
  std::vector<ItemsData> listItemsData;
  bool isAppear = false;
  /// The player has given it a resource to gather.
  bool isChoosedItem = false;

  void Describe(Fields& field);
};

struct EnemyData {
  std::string id;
  Vec2 pos{0, 0};
  float hp = 0;
  float timeReset = 0;

  void Describe(Fields& field);
};

/// The resources of one type and the workers assigned to them. After a load its records are mere
/// copies; the live objects are found by id.
struct MineralSelection {
  ItemType itemType = ItemType::Wood;
  MineralList minerals;
  std::vector<std::shared_ptr<AIWorkerData>> aiSelected;

  void Describe(Fields& field);
};

struct PlayerStorage {
  MineralList minerals;
  std::vector<std::shared_ptr<BuildingData>> buildings;
  std::vector<std::shared_ptr<ShipData>> ships;
  /// Cloud groups and ground groups alike.
  std::vector<std::shared_ptr<GroupCloudData>> clouds;
  std::vector<std::shared_ptr<AIWorkerData>> aIWorkers;
  std::vector<std::shared_ptr<EnemyData>> enemies;
  std::vector<MineralSelection> mineralSelections;

  void Describe(Fields& field);
};

}  // namespace game
