#pragma once

#include <array>
#include <cstddef>

#include "engine/base/math.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
class Drawable;
class SceneObject;

/// A piece of behaviour on a scene object.
///
/// Objects that are built together wake together, a hook at a time in the order in which their
/// components were added: `OnRegistration` for all, then `Awake` and then `OnEnable` for those that
/// are active. `Start` follows before the component's first `Update`. A component's routines end
/// when its object is switched off.
class Component : public Owner {
 public:
  SceneObject& Object() const { return *object_; }
  /// The object's position in the world.
  Vec2 Position() const;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return isLive_; }

  /// Spares drawing a `dynamic_cast` for every component in every frame.
  virtual Drawable* AsDrawable() { return nullptr; }

 private:
  friend class SceneGraph;
  friend class SceneObject;

  /// Runs ahead of `OnRegistration`; false turns the component's whole object away.
  virtual bool Enrol() { return true; }
  virtual void OnRegistration() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that lacks a per-frame hook takes itself off that hook's list in the first frame.
  virtual void Update() { Decline(kUpdate); }
  virtual void FixedUpdate() { Decline(kFixedUpdate); }
  virtual void LateUpdate() { Decline(kLateUpdate); }
  virtual void OnDisable() {}
  /// Only for components that have had `Awake`.
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}
  /// The object or one above it has moved, turned or changed scale since its world placement was
  /// last read. Take note here and read it later.
  virtual void OnMoved() {}
  virtual void OnReparented() {}

  enum Phase { kUpdate, kFixedUpdate, kLateUpdate, kPhaseCount };
  static constexpr int kUnlisted = -1;
  static constexpr int kDeclined = -2;
  void Decline(Phase phase);

  SceneObject* object_ = nullptr;
  /// The component's place in each phase's list.
  std::array<int, kPhaseCount> listIndex_{kUnlisted, kUnlisted, kUnlisted};
  bool isEnabled_ = true;
  bool isRegistered_ = false;
  bool isAwake_ = false;
  bool isLive_ = false;
  bool isStarted_ = false;
};

}  // namespace engine
