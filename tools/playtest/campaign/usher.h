#pragma once

#include "playtest/finger.h"

namespace playtest {

/// Deals with whatever comes between the player and the world: reads stories, follows guided
/// panels, takes what a chest holds, sits out adverts and closes every other window.
class Usher {
 public:
  Usher(Session& session, Finger& finger) : session_(session), finger_(finger) {}

  /// The player cannot walk now, or has something to look at.
  static bool IsNeeded();
  void ClearScreen();

 private:
  void Attend();

  Session& session_;
  Finger& finger_;
};

}  // namespace playtest
