#pragma once

namespace game {

struct Level;

/// Adds the HUD, the joystick's hint and the clouds that open the level.
void AddHud(Level& level);

}  // namespace game
