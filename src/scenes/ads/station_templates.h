#pragma once

#include "core/prelude.h"

namespace engine {
struct MapObject;
}

namespace game {

// The advert stations. Each stands empty until the player has reached its quest.
void BuildCartStation(SceneObject& object, const MapObject& placed);
void BuildAxeStation(SceneObject& object, const MapObject& placed);
void BuildPickaxeStation(SceneObject& object, const MapObject& placed);
void BuildScytheStation(SceneObject& object, const MapObject& placed);
void BuildMountStation(SceneObject& object, const MapObject& placed);

}  // namespace game
