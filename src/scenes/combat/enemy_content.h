#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/player_data.h"
#include "engine/json/record.h"

namespace game {

enum class EnemyClass { BullBoxing, BullClub, BullHammer, BullAxethrow, BullAxeBoss };

constexpr auto NamesOf(EnemyClass) {
  return std::array{"BullBoxing", "BullClub", "BullHammer", "BullAxethrow", "BullAxeBoss"};
}

/// A stat and what it gains with the levels.
struct StatGrowth {
  float base = 0;
  LevelIncrements increase{};

  void Describe(Fields& field);
};

/// Lengths are world units.
struct EnemyKind {
  EnemyClass behaviour = EnemyClass::BullClub;
  std::string rig;
  StatGrowth attack;
  StatGrowth hp;
  StatGrowth exp;
  float radius = 0.35f;
  float height = 1.9f;
  float attackRange = 0;
  float chaseRange = 0;

  void Describe(Fields& field);
};

/// An obstacle of the opening.
struct ObstacleSpec {
  std::string quest;
  float hp = 0;

  void Describe(Fields& field);
};

struct RaiderSpec {
  std::string quest;
  std::string kind;
  int level = 0;

  void Describe(Fields& field);
};

struct EnemyContent {
  static constexpr const char* kAddress = "data/enemies.json";

  std::map<std::string, EnemyKind> kinds;
  /// The reach of the boss's skill.
  float skillRadius = 0;
  float breakableHp = 0;
  ObstacleSpec gate;
  RaiderSpec raiders;
  ObstacleSpec cage;

  void Describe(Fields& field);
};

}  // namespace game
