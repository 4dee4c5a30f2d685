#pragma once

#include "world/mission_house/mission_house.h"

namespace game {

/// A tool that the mission house makes for coins while its quest is open.
struct CraftOffer {
  MissionCraft tool;
  double price;

  void MakeAt(MissionHouse& missionHouse) const { missionHouse.SetCraft(tool, price); }
};

inline constexpr CraftOffer kPickaxeCraft{MissionCraft::Pickaxe, 100};
inline constexpr CraftOffer kSwordCraft{MissionCraft::Sword, 300};
inline constexpr CraftOffer kScytheCraft{MissionCraft::Scythe, 500};
inline constexpr CraftOffer kShovelCraft{MissionCraft::Shovel, 300};

}  // namespace game
