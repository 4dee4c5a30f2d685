#pragma once

#include <string>

#include "core/prelude.h"
#include "core/save/equipment_data.h"

// Drops that fly from `source` to the player by themselves, and pay when they arrive.

namespace game {

/// `reason` is for analytics.
void DropCoins(const SceneObject& source, int amount, std::string reason);
/// Of one random type.
void DropBlueprint(const SceneObject& source, int amount);
void DropEquipment(const SceneObject& source, std::string id);

BlueprintType RandomBlueprintType();

}  // namespace game
