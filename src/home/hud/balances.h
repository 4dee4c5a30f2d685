#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

/// Fills a set of currency counters.
void ShowBalances(Label& coins, Label& gems, Label& tickets);

/// Flies the icons of a reward that has already been booked. Each refreshes the HUD as it lands.
void FlyReward(std::string_view iconId, int icons, const SceneObject& from, const SceneObject& to);

}  // namespace game
