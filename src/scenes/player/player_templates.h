#pragma once

#include <deque>

#include "core/pool/object_pool.h"

namespace game {

class GameManager;
class PlayerController;

/// Adds the player at `start` and gives `game` the player and the mounts.
PlayerController& AddPlayer(SceneObject& scene, GameManager& game, Vec2 start);

/// Adds the countdowns of the three boosts and the ride: a column `kBoostWidgetWidth` wide that
/// hangs from its top left corner, which lies `offset` away from that of `hud`.
SceneObject& AddBoostWidgets(SceneObject& hud, Vec2 offset);
inline constexpr float kBoostWidgetWidth = 260;

/// Appends the flying icons and the drops.
void AddItemPropPools(std::deque<PoolTemplate>& pools);

}  // namespace game
