#pragma once

#include "scenes/world/world_site.h"

// The plots that are for sale, and what closes them.

namespace game {

// A group stands where the player pays; data/land.json has its price.
void BuildCloudGroup(SceneObject& object, const MapObject& placed);
void BuildGroundGroup(SceneObject& object, const MapObject& placed);
void BuildBlockGroup(SceneObject& object, const MapObject& placed);

void BuildCloud(SceneObject& object, const MapObject& placed);
void BuildBlock(SceneObject& object, const MapObject& placed);
void BuildBridge(SceneObject& object, const MapObject& placed);

/// Gives each group its signboard, clouds, blocks and bridge, and what lies on its plots.
void WireLand(WorldSite& world);

}  // namespace game
