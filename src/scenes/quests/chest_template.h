#pragma once

#include "core/prelude.h"

namespace game {

class Chest;

/// Gives the object of `chest`, which may be of a derived kind, its rig and its trigger.
void DressChest(Chest& chest);

/// The pool's template.
void BuildChest(SceneObject& object);

}  // namespace game
