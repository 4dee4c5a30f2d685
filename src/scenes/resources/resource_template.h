#pragma once

#include <string_view>

#include "core/prelude.h"

namespace engine {
struct MapObject;
}

namespace game {

class Mineral;

/// Makes `object` a resource of a type of data/resources.json. It has not appeared yet.
Mineral& AddResource(SceneObject& object, std::string_view type);

/// The builder of the map's twelve types of resource.
void BuildResource(SceneObject& object, const MapObject& placed);

}  // namespace game
