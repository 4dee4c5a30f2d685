#pragma once

#include <string_view>

#include "playtest/finger.h"

namespace game {
class Chest;
class Enemy;
class Room;
}  // namespace game

namespace playtest {

/// Plays the dungeon like a steady player: it stands and fights whoever is nearest, steps out of
/// the boss's circle, steps off traps and rests at a heal tree when it is hurt. It never revives; a
/// defeat throws `Stuck`, and a chest that it cannot open throws `Loss`.
class Delver {
 public:
  Delver(Session& session, Finger& finger) : session_(session), finger_(finger) {}

  /// All of the following, in order.
  void PlayThrough();

  /// From the world, through the gate, until the dungeon stands.
  void Enter();
  /// Every room but the boss's, with its chests.
  void ClearRooms();
  /// Walks into the boss's room and stops at the sight of it.
  void FaceBoss();
  void BeatBoss();
  void OpenChests();
  /// Through the portal, until the world can be played.
  void Leave();

  /// Until no enemy that has appeared is alive; in the world too.
  void Fight();
  /// Walks into a room and stops when its enemies appear.
  void WalkInto(const Room& room);
  /// The same for the first room that has not been cleared.
  void WalkIntoNext();

  /// The smallest share of the hit points that was left in any fight.
  float LowestHealth() const { return lowestHealth_; }

 private:
  void Explore(const Room& room);
  void FightOn(const Enemy& enemy);
  void Rest(const Room& room);
  void Open(Chest& chest);
  /// Deals with whatever covers the screen.
  void ClearScreen();
  /// Walks and clears the screen in turn until `isDone`.
  void WalkUntil(Vec2 target, const std::function<bool()>& isDone, std::string_view what);

  Session& session_;
  Finger& finger_;
  float lowestHealth_ = 1;
};

}  // namespace playtest
