#pragma once

#include <optional>
#include <string_view>

#include "scenes/quests/quest_prices.h"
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

/// What the plot that the quest puts up for sale costs, if it puts up one.
std::optional<Price> PriceOfLand(std::string_view quest);

/// Gives each group its signboard, clouds, blocks and bridge, and what lies on its plots.
void WireLand(WorldSite& world);

}  // namespace game
