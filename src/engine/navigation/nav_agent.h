#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace engine {

/// Walks its object to a destination over the current `NavGrid`, or straight where there is none.
/// It needs no `RigidBody`.
class NavAgent : public Mover {
 public:
  /// Units per second.
  float maxSpeed = 2;
  /// It stops this far from the destination.
  float endDistance = 0.2f;
  bool isStopped = false;

  /// Follows an object wherever that goes; none ends the walk.
  void SetTarget(SceneObject* target);
  SceneObject* Target() const { return target_.Get(); }
  /// Heads for a point, in place of a target.
  void SetDestination(Vec2 destination);
  void ClearDestination() { SetTarget(nullptr); }
  /// The target's position or the point that was set.
  std::optional<Vec2> Destination() const;

  /// Within `endDistance` of the destination, or of the nearest place to it that can be reached.
  /// Never true without a destination, nor left over from an earlier one.
  bool HasReachedDestination() const;
  /// The velocity of this frame's step; zero while it stands.
  Vec2 DesiredVelocity() const { return velocity_; }

 private:
  void FixedUpdate() override;
  void OnDisable() override;

  bool NeedsPlan(Vec2 destination) const;
  void Plan(Vec2 destination);
  void Walk(float seconds);
  bool IsAtPathEnd() const;

  Ref<SceneObject> target_;
  std::optional<Vec2> point_;
  /// The corners still ahead, the next one last. The end of the way always stays.
  std::vector<Vec2> path_;
  Vec2 plannedFor_{0, 0};
  double plannedAt_ = 0;
  int gridVersion_ = 0;
  /// Tells when something else has moved the object.
  Vec2 leftAt_{0, 0};
  Vec2 velocity_{0, 0};
};

}  // namespace engine
