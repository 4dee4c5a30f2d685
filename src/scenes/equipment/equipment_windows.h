#pragma once

#include "core/prelude.h"

namespace game {

/// The height of the inventory's content. The window of a piece opens over the inventory and is as
/// tall, so that neither the inventory's title nor its close button shows round it.
inline constexpr float kInventoryHeight = 1336;

void BuildInventoryWindow(SceneObject& object);
void BuildEquipmentWindow(SceneObject& object);

}  // namespace game
