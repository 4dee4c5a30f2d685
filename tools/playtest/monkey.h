#pragma once

#include "engine/time/random.h"
#include "playtest/finger.h"

namespace playtest {

/// Does whatever a thumb, a phone and a clock can do to the game, at random, in the world and in
/// the dungeon, and checks that no count goes negative, that every save loads and that no spot
/// holds the player.
class Monkey {
 public:
  explicit Monkey(Session& session) : session_(session), dice_(session.options.seed.value_or(0)) {}

  void Play(double minutes);
  /// How often it walked into a room of the dungeon other than the hall.
  int RoomsEntered() const { return roomsEntered_; }

 private:
  void Act();
  void Roam();
  void Visit();
  void TapSomething();
  void DoubleTap();
  void TapAnywhere();
  void DragAnywhere();
  void Idle();
  void Pause();
  void Restart();
  void Crash();
  void JumpClock();
  /// Goes into the dungeon, or deeper into it.
  void Delve();
  void WalkIntoARoom();
  /// Gives up after a while.
  [[nodiscard]] bool WalkTo(Vec2 target);

  Vec2 AnyPixel();
  Vec2 AnyButton();
  /// From a second to a week, as often short as long.
  TimeSpan AnyGap();
  void CheckSave() const;

  Session& session_;
  Finger finger_{session_};
  Dice dice_;
  int roomsEntered_ = 0;
};

}  // namespace playtest
