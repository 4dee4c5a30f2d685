#pragma once

#include "quests/chest/chest.h"

namespace game {

/// A chest that does not offer itself, and whose extras are left to chance. Rates are percentages.
class ChestDungeon : public Chest {
 public:
  int rateHp = 0;
  int rateBlueprint = 0;

  static bool CheckRate(int rate);
  void SetupChest();

 private:
  void OnEnable() override {}
};

}  // namespace game
