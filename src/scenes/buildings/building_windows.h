#pragma once

namespace game {

class PanelManager;

/// The upgrade window of each factory, each mine and the storage house.
void DefineUpgradeWindows(PanelManager& panels);
/// A worker's window, and the list of all workers.
void DefineWorkerWindows(PanelManager& panels);

}  // namespace game
