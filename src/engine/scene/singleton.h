#pragma once

#include "engine/scene/scenes.h"

namespace engine {

/// A component of which one exists at a time. The first to register stays; a later copy is
/// destroyed with its object before any of its hooks run.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  /// Keeps the object across scene switches.
  bool isPersistent = false;

  /// Throws when there is none.
  static T& Instance() { return static_cast<T&>(*instance_); }
  static T* FindInstance() { return static_cast<T*>(instance_.Get()); }

 private:
  bool Enrol() final {
    if (instance_) return false;
    instance_ = this;
    if (isPersistent) this->Object().SetParent(Scenes::Persistent());
    return true;
  }

  static inline Ref<Component> instance_;
};

}  // namespace engine
