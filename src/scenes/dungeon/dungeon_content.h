#pragma once

#include <string>
#include <vector>

#include "core/save/quest_data.h"
#include "engine/json/record.h"

namespace game {

struct GroupSpec {
  /// Kinds of data/enemies.json; they stand side by side.
  std::vector<std::string> enemies;
  int level = 1;
  /// Lies over their usual look.
  std::string skin;

  void Describe(Fields& field);
};

struct DungeonContent {
  static constexpr const char* kAddress = "data/dungeon.json";

  // Maps in maps/rooms, by name.
  std::string startRoom;
  std::vector<std::string> rooms;
  std::vector<std::string> bossRooms;

  std::vector<GroupSpec> groups;
  std::vector<GroupSpec> bossGroups;
  /// The chest room's chests are picked from these, and the boss's from the next.
  std::vector<ChestData> chests;
  std::vector<ChestData> bossChests;
  float healSeconds = 0;
  /// Between the hits of a fire.
  float burnSeconds = 0;

  void Describe(Fields& field);
};

}  // namespace game
