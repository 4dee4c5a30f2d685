#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A component that walks its object about. It makes the object a character: the solid colliders on
/// and below it push nobody and are no obstacles to paths.
class Mover : public Component {};

/// Moves its object in the physics step, sliding along whatever is solid. What it runs into
/// head-on it glides round, unless that is a line. It takes up the circle that fits the object's
/// solid collider. Setting the object's position teleports it.
class RigidBody : public Mover {
 public:
  /// Units per second, until it is changed.
  Vec2 velocity{0, 0};
  /// Whether it has to walk around other characters.
  bool isBlockedByCharacters = true;

  /// Heads for `position` in this frame's step, in place of following the velocity.
  void MovePosition(Vec2 position) { move_ = {Position(), position}; }

 private:
  friend class Physics;
  /// It lapses when the object is teleported before the step.
  struct Move {
    Vec2 from;
    Vec2 to;
  };

  static void StepAll(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds);
  /// Where `move` really takes it.
  Vec2 Glide(Vec2 move);

  std::optional<Move> move_;
  /// Which way it turns to glide round what it meets head-on: 1 is anticlockwise.
  float glideSide_ = 1;
  /// It glided in the last step, heading this way.
  bool isGliding_ = false;
  Vec2 glideHeading_{0, 0};
  /// The sides found shut while gliding with this heading.
  std::vector<float> shutSides_;
  Ref<Collider> collider_;
};

}  // namespace engine
