/*
 * Defines the player's tools, whose price and damage follow from the saved level through two
 * template parameters a tool.
 */
#pragma once

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

struct PlayerTool {
  bool isUnlock = false;
  int level = 0;
  /// Coins paid so far towards crafting it.
  double coinUnlock = 0;

  virtual ~PlayerTool() = default;
  virtual double GetPrice() const { return 0; }
  virtual float GetDamage() const { return 0; }

  void Describe(Fields& field);
};

/// A tool whose price and damage rise evenly with its level.
template <int kPricePerLevel, int kDamagePercentPerLevel>
struct HarvestTool : PlayerTool {
  static constexpr float kBasePrice = 250;
  static constexpr int kDearestLevel = 150;

  double GetPrice() const override {
    // An axe at level 10 costs 200 * 10 + 250 = 2250; from level 150 on the price stays at 30250.
    return kPricePerLevel * static_cast<float>(std::min(level, kDearestLevel)) + kBasePrice;
  }
  float GetDamage() const override {
    // The float divisor matters: in whole numbers 10 / 100 would be 0 and damage would stay at 1.
    // A shovel at level 4 gives 1 + 0.25 * 4 = 2.
    return 1 + kDamagePercentPerLevel / 100.f * static_cast<float>(level);
  }
};

struct Hand : HarvestTool<200, 10> {
  Hand() { isUnlock = true; }
};
struct Axe : HarvestTool<200, 10> {};
struct Pickaxe : HarvestTool<200, 10> {};
struct Scythe : HarvestTool<500, 10> {};
struct Shovel : HarvestTool<500, 25> {};
// Keeps the base's price and damage of 0 at every level.
struct Sword : PlayerTool {};

}  // namespace game
