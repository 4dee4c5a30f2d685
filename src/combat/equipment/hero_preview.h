#pragma once

#include "core/prelude.h"

namespace game {

/// Keeps the skeleton of its object dressed like the player's character.
class HeroPreview : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace game
