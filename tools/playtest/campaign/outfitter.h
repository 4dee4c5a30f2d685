#pragma once

#include "playtest/campaign/walker.h"

namespace playtest {

/// Picks up rewards and puts them to use. Each call is false when there was nothing to do.
class Outfitter {
 public:
  explicit Outfitter(Walker& walker) : walker_(walker) {}

  /// Opens the chest of the last quest, if it has landed.
  bool OpenChest();
  /// Puts on one piece that is better than what is worn in its place.
  bool WearBetter();
  /// Spends blueprints and coins on the weapon, as far as they go.
  bool HoneWeapon();

 private:
  Walker& walker_;
  /// Where a chest lies that could not be reached. The next quest's reward moves it.
  std::optional<Vec2> lostChest_;
};

}  // namespace playtest
