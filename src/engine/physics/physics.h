#pragma once

#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;

/// Questions to the colliders that are switched on, as they stand at this moment. An empty tag
/// matches every collider.
class Physics {
 public:
  /// The collider under `point`; of several, the one in front, whose object stands lowest.
  static Collider* Pick(Vec2 point, std::string_view tag = {});
  static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, std::string_view tag = {});
  static std::vector<Collider*> OverlapBox(const Rect& box, std::string_view tag = {});
  /// What `shape` overlaps with its origin at `at`.
  static std::vector<Collider*> OverlapShape(const Shape& shape, Vec2 at,
                                             std::string_view tag = {});

  /// Whether the circle, or the line, touches an obstacle.
  static bool IsBlocked(Vec2 centre, float radius);
  static bool IsLineBlocked(Vec2 from, Vec2 to);

  /// Raised with the bounds of each obstacle that is switched on or off, so that what is worked
  /// out from the obstacles, such as the paths, can follow.
  static Event<const Rect&>& ObstacleSwitched();

 private:
  friend class Application;
  /// Moves the bodies, then delivers the trigger hooks.
  static void Step(float seconds);
};

}  // namespace engine
