/*
 * Declares the builders that turn an empty scene object into the chest, mount or boost offer
 * window.
 */
#pragma once

#include "core/prelude.h"

namespace game {

void BuildChestOffer(SceneObject& object);
void BuildMountOffer(SceneObject& object);
void BuildBoostOffer(SceneObject& object);

}  // namespace game
