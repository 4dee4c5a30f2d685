#pragma once

#include <optional>
#include <string_view>

#include "scenes/quests/quest_prices.h"
#include "scenes/world/world_site.h"

// The buildings that trade, craft and upgrade, the fields and the ship.

namespace game {

void BuildMarket(SceneObject& object, const MapObject& placed);
void BuildMainHouse(SceneObject& object, const MapObject& placed);
void BuildMissionHouse(SceneObject& object, const MapObject& placed);
void BuildShip(SceneObject& object, const MapObject& placed);
/// What the level of the ship that the quest opens asks, if it opens one.
std::optional<Price> PriceOfShip(std::string_view quest);
void BuildField(SceneObject& object, const MapObject& placed);
/// Gives each field its crops.
void WireFields(WorldSite& world);

void BuildMarketWindow(SceneObject& object);
void BuildMainHouseWindow(SceneObject& object);

}  // namespace game
