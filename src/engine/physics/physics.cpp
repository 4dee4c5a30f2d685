/*
 * Questions about places are turned into convex probes and put to the collision world, which first
 * places whatever has moved, so answers hold even between steps. The overlap queries gather
 * colliders by tag, while the blocking queries look for obstacles alone and give a yes or no.
 */
#include "engine/physics/physics.h"

#include "engine/base/service.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

struct PhysicsEvents {
  Event<const Rect&> obstacleSwitched;
};

std::vector<Collider*> Overlap(const std::vector<Convex>& probes, std::string_view tag) {
  const auto matches = [tag](const Collider& other) { return tag.empty() || other.HasTag(tag); };
  std::vector<Collider*> found;
  // The probes share `found`, so a collider that overlaps several of them is listed once. A shape
  // that splits into no pieces finds nothing.
  for (const Convex& probe : probes) Service<CollisionWorld>().Collect(probe, found, matches);
  return found;
}

bool TouchesObstacle(const Convex& probe) {
  bool touches = false;
  Service<CollisionWorld>().ForEachNear(probe, [&](const CollisionWorld::Piece& piece) {
    // The visit cannot be broken off, but after the first hit the costly overlap test is skipped.
    touches = touches || (piece.collider->IsObstacle() && piece.convex.Overlaps(probe));
  });
  return touches;
}

}  // namespace

Collider* Physics::Pick(Vec2 point, std::string_view tag) {
  Collider* front = nullptr;
  for (Collider* collider : OverlapCircle(point, 0, tag)) {
    // On equal heights the first one found stays; with nothing under the point the result is null.
    if (!front || collider->Position().y < front->Position().y) front = collider;
  }
  return front;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, std::string_view tag) {
  return Overlap({Convex::Circle(centre, radius)}, tag);
}

std::vector<Collider*> Physics::OverlapBox(const Rect& box, std::string_view tag) {
  return Overlap(Convex::Split(Shape::Box(box), {}), tag);
}

std::vector<Collider*> Physics::OverlapShape(const Shape& shape, Vec2 at, std::string_view tag) {
  return Overlap(Convex::Split(shape, Affine::From(at, 0, Vec2(1))), tag);
}

bool Physics::IsBlocked(Vec2 centre, float radius) {
  return TouchesObstacle(Convex::Circle(centre, radius));
}

bool Physics::IsLineBlocked(Vec2 from, Vec2 to) {
  return TouchesObstacle(Convex::Segment(from, to));
}

Event<const Rect&>& Physics::ObstacleSwitched() {
  return Service<PhysicsEvents>().obstacleSwitched;
}

void Physics::Step(float seconds) {
  // Bodies go first, so that the contacts are worked out from where this step has left them.
  RigidBody::StepAll(seconds);
  Service<Contacts>().Step();
}

}  // namespace engine
