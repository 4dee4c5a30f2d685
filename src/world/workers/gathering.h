#pragma once

namespace game {

struct MineralSelection;

/// At least one resource of the selection is uncovered and not kept for the player.
bool IsOpenToWorkers(const MineralSelection& selection);

}  // namespace game
