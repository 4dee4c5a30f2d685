#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

class ItemDailyShop;

/// A cell of `grid` with the slot of one offer of the daily shop. The cell stays when the slot is
/// switched off, so the others keep their places.
ItemDailyShop& AddOfferSlot(SceneObject& grid, std::string name);

}  // namespace game
