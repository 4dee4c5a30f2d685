#pragma once

#include "core/prelude.h"

namespace game {

struct Counter {
  SceneObject& icon;
  Label& amount;
};

struct Counters {
  Counter coins;
  Counter gems;
  Counter tickets;
};

/// The height of the strip along the top of the screen that holds the level and the counters.
inline constexpr float kTopBarHeight = 148;

/// The three currencies, in the top right corner of `parent`.
Counters AddCounters(SceneObject& parent);

}  // namespace game
