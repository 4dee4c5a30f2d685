#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/convex.h"

namespace engine {

/// The colliders that are on, each in Box2D's tree once, round all its convex pieces. For the
/// physics' own sources only.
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
    const b2AABB bounds = probe.Bounds();
    Query(bounds, [&](const Placed& placed) {
      for (const Bounded& piece : placed.pieces) {
        if (b2TestOverlap(piece.bounds, bounds)) visit(piece.piece);
      }
    });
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
  /// they are in it.
  template <class Test>
  void CollectTouching(const Collider& collider, std::vector<Collider*>& found, Test test) {
    PlaceChanged();
    if (collider.proxy_ < 0) return;
    const Placed& own = placed_[static_cast<std::size_t>(collider.proxy_)];
    Query(own.bounds, [&](const Placed& other) {
      Collider* const touched = other.pieces.front().piece.collider;
      if (std::count(found.begin(), found.end(), touched) || !test(*touched)) return;
      if (Touch(own, other)) found.push_back(touched);
    });
  }

 private:
  struct Bounded {
    Piece piece;
    b2AABB bounds;
  };
  /// What stands for a collider in the tree.
  struct Placed {
    std::vector<Bounded> pieces;
    b2AABB bounds;
  };

  template <class Visit>
  void Query(const b2AABB& bounds, Visit&& visit) {
    struct Visitor {
      bool QueryCallback(int proxy) {
        visit(placed[static_cast<std::size_t>(proxy)]);
        return true;
      }
      const std::vector<Placed>& placed;
      std::remove_reference_t<Visit>& visit;
    } visitor{placed_, visit};
    tree_.Query(&visitor, bounds);
  }

  static bool Touch(const Placed& a, const Placed& b);
  void PlaceChanged();
  void Place(Collider& collider);
  void DropProxy(Collider& collider);

  b2DynamicTree tree_;
  /// By proxy. A collider without pieces has no proxy.
  std::vector<Placed> placed_;
  std::vector<Ref<Collider>> unplaced_;
  std::vector<Ref<Collider>> changed_;
};

}  // namespace engine
