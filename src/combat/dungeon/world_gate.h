#pragma once

#include "core/prelude.h"

namespace game {

/// The portal that the boss leaves behind.
class WorldGate : public Component {
 public:
  /// Switches to the world two seconds later. It takes the player there once, however often it is
  /// used meanwhile.
  void MoveToWorld();

 private:
  Routine Travel();

  bool isUsed_ = false;
};

}  // namespace game
