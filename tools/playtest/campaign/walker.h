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
  /// Where the pad or ring called `name` below `owner` is drawn. Throws `Stuck` while none is.
  static Rect PadOf(SceneObject& owner, std::string_view name);
  /// Walks onto a pad or ring, as it is drawn, until well inside it.
  void StepOnto(const Rect& pad);
  /// The same, and stops there. Pads act on an arrival, so one who is on one steps off first.
  void Visit(const Rect& pad);
  /// Walks up to a thing that stands at `place`, stepping away first when already there.
  void Visit(Vec2 place);
  /// Visits a pad and stays while items or coins change hands.
  void Trade(const Rect& pad);
  /// Visits a pad until the window of that name is open.
  void Open(std::string_view window, const Rect& pad);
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
