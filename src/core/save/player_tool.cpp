/*
 * Maps a tool's progress to its save keys; price and damage are derived, not saved.
 */
#include "core/save/player_tool.h"

namespace game {

void PlayerTool::Describe(Fields& field) {
  field("isUnlock", isUnlock);
  field("level", level);
  field("coinUnlock", coinUnlock);
}

}  // namespace game
