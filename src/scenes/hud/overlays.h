#pragma once

#include "core/prelude.h"

namespace game {

/// A hand that works a joystick, hidden until it is needed.
void AddJoystickHint(SceneObject& canvas);

/// The banks of cloud that part when a level begins.
void AddCloudIntro(SceneObject& canvas);

}  // namespace game
