#pragma once

#include "core/prelude.h"
#include "engine/render/tiled_map.h"

// The map objects that the world and the dungeon's rooms have in common.

namespace game {

void BuildDecor(SceneObject& object, const MapObject& placed);
/// A rectangle, or the outline of a polygon or polyline, that nobody crosses.
void BuildWall(SceneObject& object, const MapObject& placed);
/// A mere place.
inline void BuildMarker(SceneObject& /*object*/, const MapObject& /*placed*/) {}

}  // namespace game
