#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/json/record.h"
#include "player/player_state.h"

namespace game {

/// The numbers and the look of one type of resource. Lengths are world units.
struct ResourceDefinition {
  float maxHp = 1;
  int maxValue = 1;
  float hpStage = 0;
  float hpStage2 = 0;
  Tool tool = Tool::Hand;
  PlayerAnimation animation = PlayerAnimation::Hand;
  bool onlyForPlayer = false;
  /// The sprites from fully grown to empty: four, or two for what is picked with a touch.
  std::vector<std::string> stages;
  std::vector<std::string> particles;
  /// The radius within which the player harvests it.
  float reach = 0;
  /// How much farther behind it he harvests it: there what it draws stands in front of his feet,
  /// and he is seen to touch it.
  float reachBehind = 0;
  /// The radius that it blocks; 0 for none.
  float solid = 0;
  /// The height of the bar that shows the regrowth; 0 for none.
  float bar = 0;

  void Describe(Fields& field);
};

struct ResourceContent {
  static constexpr const char* kAddress = "data/resources.json";

  /// The plots whose resources can be harvested from the start.
  std::vector<std::string> openPlots;
  std::map<std::string, ResourceDefinition> types;

  void Describe(Fields& field);
};

}  // namespace game
