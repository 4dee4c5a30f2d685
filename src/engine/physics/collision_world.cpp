/*
 * Switched-on colliders enter a bounding-box tree lazily: adding or moving one only queues it, and
 * the next query or `TakeChanged` splits it into convex pieces and places it. The proxy number
 * that the tree hands out is also the index into `placed_`, so the tree, the table and `proxy_`
 * have to change together. Removing a collider takes effect at once.
 */
#include "engine/physics/collision_world.h"

#include "engine/scene/scene_object.h"

namespace engine {

void CollisionWorld::Add(Collider& collider) {
  collider.isInWorld_ = true;
  MarkChanged(collider);
}

void CollisionWorld::Remove(Collider& collider) {
  collider.isInWorld_ = false;
  DropProxy(collider);
}

void CollisionWorld::MarkChanged(Collider& collider) {
  if (!collider.isInWorld_) return;
  // Two flags and two queues, because a query empties the first, while the second waits for
  // `TakeChanged`; each flag keeps a collider from being queued twice.
  if (!std::exchange(collider.needsPlacing_, true)) unplaced_.emplace_back(collider);
  if (!std::exchange(collider.needsSensing_, true)) changed_.emplace_back(collider);
}

std::vector<Ref<Collider>> CollisionWorld::TakeChanged() {
  PlaceChanged();
  return std::exchange(changed_, {});
}

void CollisionWorld::PlaceChanged() {
  for (const Ref<Collider>& collider : unplaced_) {
    if (!collider) continue;
    // Cleared even when the collider has been switched off since, or it could not be queued again.
    collider->needsPlacing_ = false;
    if (collider->isInWorld_) Place(*collider);
  }
  unplaced_.clear();
}

void CollisionWorld::Place(Collider& collider) {
  const std::vector<Convex> convexes = Convex::Split(collider.shape_, collider.Object().World());
  if (convexes.empty()) {
    DropProxy(collider);
    return;
  }
  Placed placed;
  placed.bounds = convexes.front().Bounds();
  for (const Convex& convex : convexes) {
    placed.pieces.push_back({{convex, &collider}, convex.Bounds()});
    placed.bounds.Combine(placed.pieces.back().bounds);
  }
  if (collider.proxy_ < 0) {
    collider.proxy_ = tree_.CreateProxy(placed.bounds, nullptr);
  } else {
    // No displacement is given, as Box2D would stretch the box ahead along it.
    tree_.MoveProxy(collider.proxy_, placed.bounds, {0, 0});
  }
  const auto proxy = static_cast<std::size_t>(collider.proxy_);
  if (proxy >= placed_.size()) placed_.resize(proxy + 1);
  placed_[proxy] = std::move(placed);
}

void CollisionWorld::DropProxy(Collider& collider) {
  if (collider.proxy_ < 0) return;
  tree_.DestroyProxy(collider.proxy_);
  // The tree may hand this number out again.
  placed_[static_cast<std::size_t>(collider.proxy_)] = {};
  collider.proxy_ = -1;
}

bool CollisionWorld::Touch(const Placed& a, const Placed& b) {
  for (const Bounded& one : a.pieces) {
    if (!b2TestOverlap(one.bounds, b.bounds)) continue;
    for (const Bounded& other : b.pieces) {
      if (b2TestOverlap(one.bounds, other.bounds) &&
          one.piece.convex.Overlaps(other.piece.convex)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace engine
