#pragma once

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

/// A component with delayed calls, which end with it.
class ComponentCore : public Component {
 public:
  RoutineHandle DelayCallAction(std::function<void()> action, Wait delay) {
    return StartRoutine(DelayAction(std::move(action), std::move(delay)));
  }
  RoutineHandle DelayCall(std::function<void()> action, Wait delay) {
    return DelayCallAction(std::move(action), std::move(delay));
  }

 protected:
  virtual Routine DelayAction(std::function<void()> action, Wait delay);
};

/// Runs what has to outlast the scene that started it.
class STaskController : public Singleton<STaskController, ComponentCore> {
 public:
  STaskController() { isPersistent = true; }

  RoutineHandle StartARoutine(Routine routine) { return StartRoutine(std::move(routine)); }
};

/// A plain object with routines. Unlike a component's they go on while scene objects are switched
/// off, and end only with the object itself.
class ClassInstanceCore : public Owner {
 public:
  static void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  static STaskController& TaskController() { return STaskController::Instance(); }
};

}  // namespace game
