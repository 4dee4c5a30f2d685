#pragma once

#include "core/prelude.h"

namespace game {

/// The islands and the logo, over the whole of `canvas`.
SceneObject& AddTitlePicture(SceneObject& canvas);

}  // namespace game
