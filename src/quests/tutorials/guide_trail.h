#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/drawable.h"

namespace game {

/// Dots that march over the ground from the player to the guide point. Its object stays at the
/// origin of the world.
class GuideTrail : public Drawable {
 public:
  explicit GuideTrail(const Sprite& dot) : dot_(dot) { layer = Layer::Ground; }

  /// The corners, from the player to the goal.
  void SetWay(std::vector<Vec2> way) { way_ = std::move(way); }
  void Clear() { way_.clear(); }
  bool IsEmpty() const { return way_.empty(); }
  /// Drops what lies behind `walker`. False when the walker has strayed and needs a new way.
  bool Follow(Vec2 walker);

  struct Dot {
    Vec2 place;
    /// Of the full size, at the two ends less.
    float size;
  };
  /// Where the dots are drawn now.
  std::vector<Dot> Dots() const;

  void Draw(Painter& painter) override;

 private:
  const Sprite& dot_;
  std::vector<Vec2> way_;
};

}  // namespace game
