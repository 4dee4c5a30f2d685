#pragma once

#include "world/buildings/building.h"

namespace game {

/// The player's home. Stopping at its door, `circleUnlock`, opens the list of upgrades.
class MainHouse : public Building {
 public:
  void UpgradeBtn() override;
  void Init(std::shared_ptr<BuildingData> data) override;
  void CheckIfEnough() override;
  void CheckPlayerStop() override;

 private:
  void Welcome();
};

}  // namespace game
