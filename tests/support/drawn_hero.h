#pragma once

#include <map>
#include <string>

#include "player/player_controller.h"
#include "support/game_test.h"
#include "support/picture.h"

namespace game {

/// Gives each test the real game drawn off the screen, as a player at 540×960 sees it, and the
/// hero's picture.
class PictureTest : public GameTest {
 protected:
  void SetUp() override;

  /// The hero as drawn standing still, facing the way he does, on foot or riding as he is,
  /// without the weapon in his hands, which is not part of him.
  const Picture& Hero();
  /// The same with what he holds in his hands, as he is seen standing still.
  const Picture& Armed();
  /// The ground under the hero as drawn standing still: his feet and his shadow.
  const Picture& Feet();

 private:
  /// Draws him at rest, unarmed unless `isArmed`, as `draw` draws what it keeps, once for each way
  /// he looks.
  const Picture& AtRest(std::map<std::string, Picture>& pictures,
                        Picture (*draw)(Vec2, const Keep&), bool isArmed = false);

  std::map<std::string, Picture> heroes_;
  std::map<std::string, Picture> armed_;
  std::map<std::string, Picture> feet_;
};

}  // namespace game
