#pragma once

#include <deque>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// A band of one colour through points of the object's space.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  Color color;

  void Draw(Painter& painter) override;
};

/// A band that follows its object through the world, thinning and fading towards its tail.
class TrailRenderer : public Drawable {
 public:
  float width = 0.2f;
  /// How long a stretch of the trail lasts.
  float seconds = 0.25f;
  Color color;

  /// Forgets the way so far, as is wanted after a jump.
  void Clear() { marks_.clear(); }
  bool IsEmpty() const { return marks_.empty(); }

  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void LateUpdate() override;

  std::deque<Mark> marks_;
};

}  // namespace engine
