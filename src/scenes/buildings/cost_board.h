#pragma once

#include <string>

#include "world/buildings/item_require.h"

namespace game {

/// The size of a row of a cost, in interface units.
inline constexpr Vec2 kCostRowSize{250, 76};

/// Gives the object of `row` its rectangle, icon, bar, number and tick.
void FillCostRow(itemRequire& row);
/// The template of a plain row.
void BuildCostRow(SceneObject& object);

/// A card in the world that stands on `offset` and grows upwards with its rows. The container's
/// object is the one to switch; it starts switched off and pops up.
RequireContainer& AddCostBoard(SceneObject& parent, std::string name, Vec2 offset);

}  // namespace game
