#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/render/tiled_map.h"

namespace game {

class Room;

const TiledMap& RoomMap(const std::string& name);

/// Builds the room of that map around `object`, with all four sides walled up
/// and its interior switched off.
Room& BuildRoom(SceneObject& object, const std::string& name);

}  // namespace game
