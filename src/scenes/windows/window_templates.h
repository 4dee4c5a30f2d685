#pragma once

#include "core/ui/panel_manager.h"

namespace game {

/// Gives the manager the template of every window.
void DefineWindows(PanelManager& panels);

}  // namespace game
