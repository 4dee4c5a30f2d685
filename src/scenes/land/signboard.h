#pragma once

#include "core/prelude.h"

namespace game {

class LandGroup;

/// Puts the group's signpost at `offset`. It shows a padlock, or the price while the player is
/// near, and goes when the plot opens.
void AddSignboard(LandGroup& group, Vec2 offset);

}  // namespace game
