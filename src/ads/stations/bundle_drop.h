#pragma once

#include "core/prelude.h"
#include "core/save/items_data.h"

namespace game {

/// Drops `stack` at `source` in bundles of 5, or of 10 when it holds more than 50; a remainder is
/// not given. A bundle that reaches the player adds what fits into the bag and tells `onAdded`.
Routine DropBundles(ItemsData stack, Ref<SceneObject> source, Callback<int> onAdded);

}  // namespace game
