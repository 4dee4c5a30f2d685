#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns the tree and calls the components' hooks. For the engine's own use; the game goes through
/// `Scenes` and `SceneObject`.
class SceneGraph {
 public:
  SceneGraph();

  SceneObject& Root() { return *root_; }

  void AddNewborn(Component& component) { newborn_.emplace_back(component); }
  /// Runs a template and, unless that happens inside another one, wakes what it has added.
  void Build(SceneObject& object, const Template& build);
  /// Brings the components' hooks into line with their own and their objects' switches.
  void Refresh(const std::vector<Component*>& components);
  void Unlist(Component& component, Component::Phase phase);
  void Doom(SceneObject& object) { doomed_.emplace_back(object); }

  /// Wakes the components added since the last call and starts the newly enabled.
  void Settle();
  void Update() { RunPhase(Component::kUpdate, &Component::Update); }
  void FixedUpdate() { RunPhase(Component::kFixedUpdate, &Component::FixedUpdate); }
  void LateUpdate() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
  void DestroyDoomed();

  void SendPause(bool isPaused);
  void SendQuit();

 private:
  /// Calls one hook; an exception is reported with the object it came from.
  template <class... Args>
  static void Call(Component& component, void (Component::*hook)(Args...), Args... args);

  void WakeFrom(std::size_t first);
  void Enable(Component& component);
  void Disable(Component& component);
  void List(Component& component);
  void RunPhase(Component::Phase phase, void (Component::*hook)());
  void Compact(Component::Phase phase);
  void Destroy(SceneObject& object);

  std::vector<Ref<Component>> newborn_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<SceneObject>> doomed_;
  /// A component that leaves a list leaves a gap, which is closed after the phase.
  std::array<std::vector<Component*>, Component::kPhaseCount> phases_;
  int buildDepth_ = 0;
  std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
