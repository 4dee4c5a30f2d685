/*
 * Takes components from creation to destruction and calls their hooks on the way. New ones wait in
 * `newborn_` until `WakeFrom` registers and wakes them; enabling then queues them in `unstarted_`,
 * from which `Settle` lists and starts them before a phase runs. The phase lists hold plain
 * pointers, so `Disable` must clear a component's places before it is deleted. Doomed objects stay
 * in the tree until `DestroyDoomed`.
 */
#include "engine/scene/scene_graph.h"

#include "engine/base/log.h"

namespace engine {

SceneGraph::SceneGraph() : root_(new SceneObject("", nullptr)) {}

template <class... Args>
void SceneGraph::Call(Component& component, void (Component::*hook)(Args...), Args... args) {
  try {
    (component.*hook)(args...);
  } catch (...) {
    ReportException(component.Object().Path());
  }
}

void SceneGraph::Build(SceneObject& object, const Template& build) {
  // Newborns below this index were added outside the template and wait for `Settle`. With two
  // waiting, `first` is 2 and only later ones wake here.
  const std::size_t first = newborn_.size();
  ++buildDepth_;
  try {
    build(object);
  } catch (...) {
    // A half-built object never wakes.
    --buildDepth_;
    newborn_.resize(first);
    object.Destroy();
    throw;
  }
  if (--buildDepth_ == 0) WakeFrom(first);
}

void SceneGraph::WakeFrom(std::size_t first) {
  // The hooks may add further components, which form the next batch.
  while (newborn_.size() > first) {
    std::vector<Component*> batch;
    for (std::size_t i = first; i < newborn_.size(); ++i) {
      if (newborn_[i]) batch.push_back(newborn_[i].Get());
    }
    // Cut off before any hook runs, or this batch would be woken again.
    newborn_.resize(first);

    for (Component* component : batch) {
      if (!component->Object().IsDoomed() && !component->Enrol()) component->Object().Destroy();
    }
    // A refused `Enrol` dooms the whole object, so its other components drop out too, before any
    // of their hooks.
    std::erase_if(batch, [](Component* component) { return component->Object().IsDoomed(); });
    for (Component* component : batch) Call(*component, &Component::OnRegistration);
    // Set only after every `OnRegistration`, so that a switch flipped in one of those hooks cannot
    // wake a component early.
    for (Component* component : batch) component->isRegistered_ = true;
    Refresh(batch);
  }
}

void SceneGraph::Refresh(const std::vector<Component*>& components) {
  // Any hook may flip a switch, so each step looks at the present state.
  for (Component* component : components) {
    if (component->isAwake_ || !component->isRegistered_ || !component->object_->isActive_)
      continue;
    component->isAwake_ = true;
    Call(*component, &Component::Awake);
  }
  for (Component* component : components) {
    const bool isOn = component->isAwake_ && component->isEnabled_ && component->object_->isActive_;
    isOn ? Enable(*component) : Disable(*component);
  }
}

void SceneGraph::Enable(Component& component) {
  // Set before the hook runs, so an `OnEnable` that switches its component off still gets its
  // `OnDisable`.
  if (std::exchange(component.isLive_, true)) return;
  if (component.isStarted_) {
    List(component);
  } else {
    unstarted_.emplace_back(component);
  }
  Call(component, &Component::OnEnable);
}

void SceneGraph::Disable(Component& component) {
  if (!std::exchange(component.isLive_, false)) return;
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    Unlist(component, static_cast<Component::Phase>(phase));
  }
  Call(component, &Component::OnDisable);
}

void SceneGraph::List(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (component.listIndex_[phase] != Component::kUnlisted) continue;
    component.listIndex_[phase] = static_cast<int>(phases_[phase].size());
    phases_[phase].push_back(&component);
  }
}

void SceneGraph::Unlist(Component& component, Component::Phase phase) {
  int& index = component.listIndex_[phase];
  // Leaves a gap instead of erasing, because `RunPhase` may be walking this list and the other
  // components' indices must stay true.
  if (index >= 0) phases_[phase][std::exchange(index, Component::kUnlisted)] = nullptr;
}

void SceneGraph::Settle() {
  while (!newborn_.empty() || !unstarted_.empty()) {
    WakeFrom(0);
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      // A component switched off and on before its start is queued twice; the second entry stops
      // here.
      if (!component || !component->isLive_ || component->isStarted_) continue;
      component->isStarted_ = true;
      // Listed before `Start`, so that a component which disables itself there is taken off again.
      List(*component);
      Call(*component, &Component::Start);
    }
  }
}

void SceneGraph::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  Settle();
  const std::vector<Component*>& list = phases_[phase];
  // The count is fixed up front: what a hook lists during the phase has its first turn in the next
  // run.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i]) Call(*list[i], hook);
  }
  Compact(phase);
}

void SceneGraph::Compact(Component::Phase phase) {
  std::vector<Component*>& list = phases_[phase];
  if (std::erase(list, nullptr) == 0) return;
  // After [A, gap, C] closes up, C's index goes from 2 to 1.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->listIndex_[phase] = static_cast<int>(i);
}

void SceneGraph::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const Ref<SceneObject>& object : std::exchange(doomed_, {})) {
      if (object) Destroy(*object);
    }
  }
}

void SceneGraph::Destroy(SceneObject& object) {
  // Farewell hooks may move objects out of the doomed tree or wake new ones in it.
  for (bool isQuiet = false; !isQuiet;) {
    const std::vector<Component*> components = object.ComponentsInTree();
    for (Component* component : components) {
      if (!component->Object().IsDoomed()) continue;
      // Without registration `Refresh` cannot wake it again.
      component->isRegistered_ = false;
      component->isEnabled_ = false;
      Disable(*component);
    }
    isQuiet = true;
    for (Component* component : components) {
      // Clearing the flag gives each component one `OnDestroy` at most. The passes repeat until
      // one calls none.
      if (!component->Object().IsDoomed() || !std::exchange(component->isAwake_, false)) continue;
      Call(*component, &Component::OnDestroy);
      isQuiet = false;
    }
  }
  // The returned owner is dropped at once, which deletes the object with all below it.
  object.Detach();
}

void SceneGraph::SendPause(bool isPaused) {
  for (Component* component : root_->ComponentsInTree()) {
    if (component->isLive_) Call(*component, &Component::OnApplicationPause, isPaused);
  }
}

void SceneGraph::SendQuit() {
  for (Component* component : root_->ComponentsInTree()) {
    if (component->isLive_) Call(*component, &Component::OnApplicationQuit);
  }
}

}  // namespace engine
