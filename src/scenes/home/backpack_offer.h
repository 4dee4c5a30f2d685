#pragma once

#include "core/prelude.h"

namespace game {

/// Fills the shop's Market tab.
void AddBackpackShelf(SceneObject& tab);

}  // namespace game
