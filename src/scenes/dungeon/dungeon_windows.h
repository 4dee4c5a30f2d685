#pragma once

namespace game {

class PanelManager;

/// The windows of entry, exit and defeat.
void DefineDungeonWindows(PanelManager& panels);

}  // namespace game
