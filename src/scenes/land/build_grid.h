#pragma once

#include "scenes/world/world_site.h"

namespace game {

/// Adds the placement grid, whose cells are the map's tiles and buildable where there is land.
void AddBuildGrid(WorldSite& world);

}  // namespace game
