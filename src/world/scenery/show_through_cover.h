#pragma once

#include "core/prelude.h"

namespace game {

class PlayerController;

/// Draws the player once more, see-through, over what lies in front of any part of his figure: a
/// building, a reward chest, or a card or button of the world, so that he never goes out of sight
/// behind it.
class ShowThroughCover : public Component {
 public:
  /// The share of his alpha at which he shows through.
  static constexpr float kThroughAlpha = 0.7f;

  Ref<PlayerController> player;

 private:
  void LateUpdate() override;

  bool IsCovered() const;
};

}  // namespace game
