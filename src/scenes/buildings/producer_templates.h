#pragma once

#include "engine/render/tiled_map.h"
#include "world/factories/factories.h"
#include "world/mines/mines.h"

namespace game {

/// Adds the house, its counter, and the zones "give_zone" and "take_zone".
void FillFactory(ProductHouse& factory, const MapObject& placed);
/// Adds the house and its counter; the stock is collected in the build zone.
void FillMine(GenerateHouse& mine, const MapObject& placed);

template <class Factory>
void BuildFactory(SceneObject& object, const MapObject& placed) {
  FillFactory(object.Add<Factory>(), placed);
}

template <class Mine>
void BuildMine(SceneObject& object, const MapObject& placed) {
  FillMine(object.Add<Mine>(), placed);
}

void BuildStorageHouse(SceneObject& object, const MapObject& placed);

}  // namespace game
