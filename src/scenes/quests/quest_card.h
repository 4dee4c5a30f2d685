#pragma once

#include "engine/ui/rect_transform.h"

namespace game {

class MissionUI;

/// With the hint line under it.
inline constexpr engine::Vec2 kQuestCardSize{640, 250};

/// The card of the current quest, with its top left corner `offset` away from that of `hud`.
MissionUI& AddQuestCard(engine::SceneObject& hud, engine::Vec2 offset);

}  // namespace game
