#pragma once

#include "scenes/world/world_site.h"

// What there is to hit in the world, and the way from there to the dungeon.

namespace game {

void BuildOpeningGate(SceneObject& object, const MapObject& placed);
void BuildCage(SceneObject& object, const MapObject& placed);
void BuildDummy(SceneObject& object, const MapObject& placed);
void BuildDungeonGate(SceneObject& object, const MapObject& placed);

/// Makes the map's raiders the group "raiders", which appears for its quest.
void AddRaiders(WorldSite& world);

}  // namespace game
