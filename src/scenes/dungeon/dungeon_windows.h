#pragma once

#include "core/prelude.h"

namespace game {

void BuildInDungeonPanel(SceneObject& object);
void BuildOutDungeonPanel(SceneObject& object);
void BuildLosePanel(SceneObject& object);

}  // namespace game
