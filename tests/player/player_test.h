#pragma once

#include "player/player_controller.h"
#include "support/game_test.h"

namespace game {

/// The player stands at home, with nothing in range and no tutorial in the way.
class PlayerTest : public GameTest {
 protected:
  void StartAtHome(std::string_view given = "tool axe") {
    Start({"quest q_b_market", "tool axe", given});
    session.Wait(8);
  }
};

}  // namespace game
