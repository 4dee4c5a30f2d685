#pragma once

#include "core/prelude.h"

namespace game {

/// The registry of the world's objects.
class WorldController : public Component {
 public:
  /// The parent of drops, popups, projectiles and chests. It lies at the world's origin.
  Ref<SceneObject> itemPropContainer;
};

}  // namespace game
