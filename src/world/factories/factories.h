/*
 * Declares the concrete factories, which differ from ProductHouse in their recipe and, for bread
 * and weaving, in a hook.
 */
#pragma once

#include "world/factories/product_house.h"

namespace game {

class BreadFactory : public ProductHouse {
 public:
  BreadFactory();

 private:
  void OnGiveStart() override {}
  // Called after the first fill, before the topping up, so activity is logged then and not at the
  // start.
  void OnGiveEnd() override { LogActivity(); }
};

struct GoldFactory : ProductHouse {
  GoldFactory();
};

struct IronFactory : ProductHouse {
  IronFactory();
};

struct PlankFactory : ProductHouse {
  PlankFactory();
};

struct StoneWorkshop : ProductHouse {
  StoneWorkshop();
};

class WeavingFactory : public ProductHouse {
 public:
  WeavingFactory();

 private:
  void OnBuilt() override;
};

}  // namespace game
