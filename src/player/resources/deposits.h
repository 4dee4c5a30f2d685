/*
 * Hands MineralBig the settings of stone, ores, salt and treasure; the hole alone also overrides
 * behaviour.
 */
#pragma once

#include "core/timing/constant.h"
#include "player/resources/mineral_big.h"

namespace game {

/// Stone and ores.
class Ore : public MineralBig {
 protected:
  // The bar stays at its default of None, so regrowing ores show no progress.
  Ore(ItemType item, std::string_view questId)
      : MineralBig({item, Constant::timeRock, questId, "Mining"}) {}
};

struct Rock : Ore {
  Rock() : Ore(ItemType::Rock, "q_c_stone_10") {}
};

struct Gold : Ore {
  Gold() : Ore(ItemType::Gold, "q_c_gold") {}
};

struct Iron : Ore {
  Iron() : Ore(ItemType::Iron, "q_c_ironore") {}
};

struct Salt : MineralBig {
  Salt()
      : MineralBig({ItemType::Salt, Constant::timeSalt, "q_c_salt", "dig", RegrowthBar::Elapsed}) {}
};

/// Buried treasure: it yields a coin for each item.
class Hole : public MineralBig {
 public:
  // This quest is checked for each player hit, since coins never pass through AddToBag.
  Hole() : MineralBig({ItemType::Hole, Constant::timeHole, "q_c_treasure", "dig"}) {}

 private:
  void AfterHit(bool isByPlayer) override;
  void FlyItem(int valueReceive) override;
};

}  // namespace game
