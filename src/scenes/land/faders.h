#pragma once

#include "scenes/world/world_site.h"

namespace game {

/// Lets every object of the map that is tall enough to hide the player fade while it does.
void AddFaders(WorldSite& world);

}  // namespace game
