#include "engine/physics/collision_world.h"

#include "engine/scene/scene_object.h"

namespace engine {

void CollisionWorld::Add(Collider& collider) {
  collider.isInWorld_ = true;
  MarkChanged(collider);
}

void CollisionWorld::Remove(Collider& collider) {
  collider.isInWorld_ = false;
  DropProxies(collider, 0);
}

void CollisionWorld::MarkChanged(Collider& collider) {
  if (!collider.isInWorld_) return;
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
    collider->needsPlacing_ = false;
    if (collider->isInWorld_) Place(*collider);
  }
  unplaced_.clear();
}

void CollisionWorld::Place(Collider& collider) {
  const std::vector<Convex> convexes = Convex::Split(collider.shape_, collider.Object().World());
  DropProxies(collider, convexes.size());
  for (std::size_t i = 0; i < convexes.size(); ++i) {
    if (i < collider.proxies_.size()) {
      tree_.MoveProxy(collider.proxies_[i], convexes[i].Bounds(), {0, 0});
    } else {
      collider.proxies_.push_back(tree_.CreateProxy(convexes[i].Bounds(), nullptr));
    }
    const auto proxy = static_cast<std::size_t>(collider.proxies_[i]);
    if (proxy >= pieces_.size()) pieces_.resize(proxy + 1);
    pieces_[proxy] = {convexes[i], &collider};
  }
}

void CollisionWorld::DropProxies(Collider& collider, std::size_t keptCount) {
  while (collider.proxies_.size() > keptCount) {
    tree_.DestroyProxy(collider.proxies_.back());
    collider.proxies_.pop_back();
  }
}

}  // namespace engine
