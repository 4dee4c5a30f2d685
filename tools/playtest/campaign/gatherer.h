#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/items_data.h"
#include "playtest/campaign/walker.h"

namespace game {
class Mineral;
class ProductHouse;
}  // namespace game

namespace playtest {

/// Fills the bag. Each call runs one short errand, so that the caller can think again.
class Gatherer {
 public:
  explicit Gatherer(Walker& walker) : walker_(walker) {}

  /// Works towards having all of `wanted` in the bag; false when it is there. Factories are fed
  /// first, so that they work while the rest is gathered.
  bool Supply(const std::vector<ItemsData>& wanted);
  /// Takes raw goods from a building that has a fair stock of them, or else harvests.
  void Gather(ItemType type, int amount);
  /// Harvests the nearest grown resource that yields `type`.
  void Harvest(ItemType type);
  static bool CanHarvest(ItemType type);

 private:
  /// False when the factory needs nothing now.
  bool Feed(ProductHouse& factory, int amount);
  void Collect(ProductHouse& factory);
  Mineral* FindGrown(ItemType type) const;

  Walker& walker_;
  /// Until when a resource that could not be reached is passed over, by its id.
  std::map<std::string, double> shunnedUntil_;
};

}  // namespace playtest
