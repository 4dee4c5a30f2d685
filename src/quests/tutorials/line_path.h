#pragma once

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

class GuideTrail;

/// On a hint's target that nobody can stand on: the guide point goes to `spot` instead.
struct GuideSpot : Component {
  Ref<SceneObject> spot;
};

/// The guide point: a ring on the ground at the target of the last hint, whose trigger is the ring
/// as drawn. Until the player has been there an arrow bounces over it and a trail leads to it.
class LinePath : public Singleton<LinePath> {
 public:
  Ref<Collider> triggerPoint;
  /// Senses the player's figure on the ring.
  Ref<TriggerRelay> ringCover;
  Ref<SceneObject> arrow;
  Ref<GuideTrail> line;
  /// Lights the circle up while the camera looks at it.
  Ref<SpriteRenderer> glow;

  bool IsShow() const { return isShow_; }
  void StartShowPath(const SceneObject& target);
  /// Leaves the circle where it is.
  void StopShowPath();
  /// Does so after a while, unless another hint comes first.
  void StopShowLater() { RestartRoutine(stopCor_, StopShowCor()); }
  void HidePoint();
  /// The circle is on the ground, with or without its arrow.
  bool IsPointShown() const;
  /// What the last hint pointed at; none after `HidePoint`.
  const SceneObject* Target() const { return target_.Get(); }

 private:
  /// A resource that is used up hands the circle on to one of its kind that has grown.
  void Update() override;
  /// The eye sees him at the resource that the ring marks while his figure covers the ring: it is
  /// in his reach then. Turning to work it may take his figure off the ring, so it stays in reach
  /// while he works it.
  void KeepMarkedInReach();
  Routine PathCor(Vec2 goal);
  Routine StopShowCor();

  bool isShow_ = false;
  /// What the last hint pointed at.
  Ref<const SceneObject> target_;
  RoutineHandle stopCor_;
  RoutineHandle showCor_;
};

/// Tells when the player steps into the guide circle.
class LineTriggerPoint : public Component {
 public:
  Event<Collider&> onTrigger;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
