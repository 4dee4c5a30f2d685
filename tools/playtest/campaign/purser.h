#pragma once

#include "playtest/campaign/gatherer.h"

namespace playtest {

/// Looks after the purse and the room in the bag. Each call runs one errand at most, and is false
/// when none was called for.
class Purser {
 public:
  Purser(Walker& walker, Gatherer& gatherer) : walker_(walker), gatherer_(gatherer) {}

  /// Works towards having `coins`, selling nothing of `kept`.
  bool Earn(double coins, const std::vector<ItemsData>& kept = {});
  /// Sells when the bag is nearly full.
  bool MakeRoom(const std::vector<ItemsData>& kept);
  /// Sells every stack of which the player has far more than `kept` asks for.
  void Sell(const std::vector<ItemsData>& kept = {});

 private:
  Walker& walker_;
  Gatherer& gatherer_;
};

}  // namespace playtest
