#pragma once

#include "core/prelude.h"

namespace game {

void BuildInventoryWindow(SceneObject& object);
void BuildEquipmentWindow(SceneObject& object);

}  // namespace game
