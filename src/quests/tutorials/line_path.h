#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The guide point: a circle on the ground at the target of the last hint.
class LinePath : public Singleton<LinePath> {
 public:
  Ref<Collider> triggerPoint;
  Ref<LineRenderer> line;
  Vec2 pathOffset{0, 0};
  /// From a hint until the player reaches the circle.
  bool isShow = false;

  void StartShowPath(const SceneObject& target, float sizeTrigger);
  /// Leaves the circle where it is.
  void StopShowPath() { isShow = false; }
  void HidePoint();

  /// Draws the way from the player to `target` for as long as the guide is shown.
  Routine PathCor(Ref<SceneObject> target);
  /// Ends the guide after a while, unless another hint comes first.
  void StopShowLater() { RestartRoutine(stopCor_, StopShowCor()); }

 private:
  Routine StopShowCor();

  RoutineHandle stopCor_;
};

/// Tells when the player steps into the guide circle.
class LineTriggerPoint : public Component {
 public:
  Event<Collider&> onTrigger;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
