#pragma once

// What the test controls of the HUD and of the settings do.

namespace game {

/// Adds a hundred of each of the early goods to the bag, whatever its capacity.
void GiveEarlyGoods();
/// The same for the ores, the bars and the weaver's goods.
void GiveLateGoods();

/// Switches from the world to the dungeon, or back.
void SwitchLevel();

}  // namespace game
