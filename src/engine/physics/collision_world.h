#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/convex.h"

namespace engine {

/// The pieces of the colliders that are on, in Box2D's tree. For the physics' own sources only.
///
/// There is no `b2World`: nothing in the game has mass, and its contacts would need a body that is
/// awake on one side of each. Here only what has moved or appeared costs time.
class CollisionWorld {
 public:
  struct Piece {
    Convex convex;
    Collider* collider = nullptr;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkChanged(Collider& collider);
  /// The colliders that have appeared or moved since the last call.
  std::vector<Ref<Collider>> TakeChanged();

  /// Calls `visit`, which must leave the world as it is, with each piece near `probe`.
  template <class Visit>
  void ForEachNear(const Convex& probe, Visit visit) {
    PlaceChanged();
    Query(probe.Bounds(), visit);
  }

  /// Adds to `found` the colliders that pass `test` and overlap `probe`, unless they are in it.
  template <class Test>
  void Collect(const Convex& probe, std::vector<Collider*>& found, Test test) {
    ForEachNear(probe, [&](const Piece& piece) {
      if (!test(*piece.collider) || !piece.convex.Overlaps(probe)) return;
      if (!std::count(found.begin(), found.end(), piece.collider)) found.push_back(piece.collider);
    });
  }

  /// Adds to `found` the colliders that pass `test` and overlap any piece of `collider`, unless
  /// they are in it. The tree is searched once round all the pieces, however many they are.
  template <class Test>
  void CollectTouching(const Collider& collider, std::vector<Collider*>& found, Test test) {
    PlaceChanged();
    const std::vector<int>& proxies = collider.proxies_;
    if (proxies.empty()) return;
    b2AABB around = pieces_[proxies.front()].convex.Bounds();
    for (const int proxy : proxies) around.Combine(pieces_[proxy].convex.Bounds());
    Query(around, [&](const Piece& piece) {
      if (std::count(found.begin(), found.end(), piece.collider) || !test(*piece.collider)) return;
      const auto overlaps = [&](int proxy) { return pieces_[proxy].convex.Overlaps(piece.convex); };
      if (std::ranges::any_of(proxies, overlaps)) found.push_back(piece.collider);
    });
  }

 private:
  template <class Visit>
  void Query(const b2AABB& bounds, Visit&& visit) {
    struct Visitor {
      bool QueryCallback(int proxy) {
        visit(pieces[proxy]);
        return true;
      }
      const std::vector<Piece>& pieces;
      std::remove_reference_t<Visit>& visit;
    } visitor{pieces_, visit};
    tree_.Query(&visitor, bounds);
  }

  void PlaceChanged();
  void Place(Collider& collider);
  void DropProxies(Collider& collider, std::size_t keptCount);

  b2DynamicTree tree_;
  /// By proxy.
  std::vector<Piece> pieces_;
  std::vector<Ref<Collider>> unplaced_;
  std::vector<Ref<Collider>> changed_;
};

}  // namespace engine
