#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

enum class ColliderKind { Solid, Trigger };

/// A shape that follows its object and either blocks bodies or senses what overlaps it:
/// `object.Add<Collider>(Shape::Circle(1.5f), ColliderKind::Trigger)`.
///
/// A trigger senses the colliders, solid or not, moving or not, of other objects that have a tag.
/// Both objects then get the trigger hooks: enter and stay after the frame's physics step, and exit
/// there too, or at once when either collider is switched off or destroyed.
class Collider : public Component {
 public:
  explicit Collider(Shape shape, ColliderKind kind = ColliderKind::Solid);
  ~Collider() override;

  bool IsTrigger() const { return kind_ == ColliderKind::Trigger; }
  /// Solid, and no part of a character: what paths lead around.
  bool IsObstacle() const { return !IsTrigger() && !isOnCharacter_; }
  /// The tag of the collider's object.
  const std::string& Tag() const;
  bool HasTag(std::string_view tag) const { return Tag() == tag; }

  const Shape& GetShape() const { return shape_; }
  void SetShape(Shape shape);
  /// In the world; also while the collider is off.
  Rect Bounds() const;

  /// From now on it senses only the tags that have been named here.
  void Sense(std::string tag);
  /// From now on it senses nothing itself: only the triggers that sense its tag hear of it.
  void SenseNothing();
  /// Whether it hears of its contacts with `other`.
  bool Senses(const Collider& other) const;

 private:
  friend class CollisionWorld;
  friend class Contacts;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  Shape shape_;
  ColliderKind kind_;
  std::vector<std::string> sensedTags_;
  /// What stands for it in the collision world's tree, round all its convex pieces; -1 for none.
  int proxy_ = -1;
  bool sensesNothing_ = false;
  bool isOnCharacter_ = false;
  bool isInWorld_ = false;
  bool needsPlacing_ = false;
  bool needsSensing_ = false;
};

}  // namespace engine
