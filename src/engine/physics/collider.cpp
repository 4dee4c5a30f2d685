/*
 * Ties a shape on a scene object to the collision world. Enabling adds the collider to the world
 * and disabling removes it and ends its contacts; for obstacles, both also announce the bounds
 * concerned. Changes of shape or of sensed tags go through OnMoved, which marks the collider as
 * changed in the world.
 */
#include "engine/physics/collider.h"

#include "engine/base/service.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

Collider::Collider(Shape shape, ColliderKind kind) : shape_(std::move(shape)), kind_(kind) {}

Collider::~Collider() {
  if (isInWorld_) Service<CollisionWorld>().Remove(*this);
}

const std::string& Collider::Tag() const { return Object().tag; }

void Collider::SetShape(Shape shape) {
  shape_ = std::move(shape);
  OnMoved();
}

Rect Collider::Bounds() const {
  const Affine& world = Object().World();
  // Starts from a point of the shape itself, since starting from zero would stretch the bounds to
  // the world's origin. A shape without points is taken to lie at the object's origin.
  const Vec2 first = shape_.points.empty() ? world.origin : world.Apply(shape_.points.front());
  Rect bounds{first, first};
  for (const Vec2 point : shape_.points) bounds = bounds.Including(world.Apply(point));
  return bounds.Grown(shape_.RadiusAt(world));
}

void Collider::Sense(std::string tag) {
  // Naming a tag lifts an earlier SenseNothing, which in turn drops the tags named before it; the
  // last call wins.
  sensesNothing_ = false;
  sensedTags_.push_back(std::move(tag));
  OnMoved();
}

void Collider::SenseNothing() {
  sensesNothing_ = true;
  sensedTags_.clear();
  OnMoved();
}

void Collider::OnEnable() {
  isOnCharacter_ = !IsTrigger() && Object().FindInParents<Mover>();
  Service<CollisionWorld>().Add(*this);
  // Announced after the change to the world, here and in OnDisable, so that a listener who looks
  // at once finds the new state.
  if (IsObstacle()) Physics::ObstacleSwitched()(Bounds());
}

void Collider::OnDisable() {
  Service<CollisionWorld>().Remove(*this);
  Service<Contacts>().EndAllOf(*this);
  if (IsObstacle()) Physics::ObstacleSwitched()(Bounds());
}

void Collider::OnMoved() { Service<CollisionWorld>().MarkChanged(*this); }

bool Collider::Senses(const Collider& other) const {
  if (other.Tag().empty() || sensesNothing_) return false;
  // Without named tags, a trigger senses whatever has a tag and other colliders sense nothing.
  if (sensedTags_.empty()) return IsTrigger();
  return std::count(sensedTags_.begin(), sensedTags_.end(), other.Tag()) > 0;
}

}  // namespace engine
