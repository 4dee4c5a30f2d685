#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The pairs of colliders of which one senses the other, and the hooks that they are owed.
class Contacts {
 public:
  /// Looks again at the colliders that have changed, then delivers the exits, and after them the
  /// enters and stays, the oldest contact first.
  void Step();
  /// Delivers the exits of a collider that leaves the world.
  void EndAllOf(const Collider& collider);

 private:
  struct Contact {
    bool Involves(const Collider& collider) const { return a == &collider || b == &collider; }

    Ref<Collider> a;
    Ref<Collider> b;
    bool isTouching = true;
    bool isOver = false;
    /// Whether the side has had its enter and is owed an exit.
    bool hasEnteredA = false;
    bool hasEnteredB = false;
  };

  void Refresh(Collider& collider);
  static void Continue(Contact& contact);
  static void End(Contact& contact);

  /// Only `Step` adds and erases, and never while it delivers, so hooks cannot upset the list.
  std::vector<Contact> contacts_;
};

}  // namespace engine
