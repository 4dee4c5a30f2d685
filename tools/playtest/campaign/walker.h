#pragma once

#include "playtest/campaign/usher.h"

namespace playtest {

/// Takes the player from place to place, whatever comes up on the way.
class Walker {
 public:
  explicit Walker(Session& playedSession) : session(playedSession) {}

  Session& session;
  Finger finger{session};
  Usher usher{session, finger};

  /// Until within `radius` of `target`, or as near as one can get. What opens there stays open.
  void GoTo(Vec2 target, float radius = Finger::kArrived);
  /// Steps into a zone and stops. Zones act on an arrival, so one who is there steps out first.
  void Visit(Vec2 zone);
  /// The same, and stays while items or coins change hands.
  void Trade(const SceneObject& zone);
  /// Visits a zone until the window of that name is open.
  void Open(std::string_view window, const SceneObject& zone);
  /// Stays until `measure` has not changed for `quietSeconds`, or until `isDone`.
  void Linger(const std::function<double()>& measure, double quietSeconds,
              const std::function<bool()>& isDone = {});
  /// Stands about for a moment, for want of anything to do.
  void Idle();
  double IdleSeconds() const { return idleSeconds_; }

 private:
  double idleSeconds_ = 0;
};

}  // namespace playtest
