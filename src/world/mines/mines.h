/*
 * Declares the concrete producers: three differ only in their constructor arguments, while the
 * sawmill also changes setup, completion and the wait before taking.
 */
#pragma once

#include "world/mines/generate_house.h"

namespace game {

struct GoldMine : GenerateHouse {
  GoldMine();
};

struct IronMine : GenerateHouse {
  IronMine();
};

struct StoneMine : GenerateHouse {
  StoneMine();
};

class Sawmill : public GenerateHouse {
 public:
  Sawmill();

  void Init(std::shared_ptr<BuildingData> data) override;

 private:
  void OnBuilt() override;
  bool TakesAtOnce() const override { return true; }
};

}  // namespace game
