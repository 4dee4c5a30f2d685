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

/// A card on a canvas of its own, which stands on the origin of `object`.
SceneObject& AddWorldCard(SceneObject& object, Vec2 size);
/// The same with a column that makes it as tall as its children.
SceneObject& AddGrowingCard(SceneObject& object, float width);

/// A card in the world that stands on `offset` and grows upwards with its rows. The container's
/// object is the one to switch; it starts switched off and pops up.
RequireContainer& AddCostBoard(SceneObject& parent, std::string name, Vec2 offset);

}  // namespace game
