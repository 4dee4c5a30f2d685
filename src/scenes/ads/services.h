#pragma once

#include "core/prelude.h"

namespace game {

/// Adds the backend client and the advert, analytics and attribution services, which last for the
/// run.
void AddServices(SceneObject& firstScene);

}  // namespace game
