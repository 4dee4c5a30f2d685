#pragma once

#include "world/buildings/building.h"

namespace game {

class Mineral;

/// A field, whose crops appear when it is built. While all of them are regrowing it offers more
/// for an advert.
class BuildingResource : public Building {
 public:
  /// The first decides what an advert brings.
  std::vector<Ref<Mineral>> listMineral;
  Ref<SceneObject> btnAds;
  Ref<Label> txtAmountAd;
  int adAmount = 0;
  /// The seconds for which no advert is offered after one has been watched.
  float timeDelay = 30;
  bool canTake = true;

  void Init(std::shared_ptr<BuildingData> data) override;
  void OnTriggerAppear() override;
  void OnExitAppear() override;
  void CheckIfEnough() override;
  void CheckShowAd() override;

  void OnClickBtn();

 private:
  void ShowCrops();
  void GrantBonus();
  Routine DropBonus();
};

}  // namespace game
