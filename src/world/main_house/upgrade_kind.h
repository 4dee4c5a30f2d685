#pragma once

#include <string_view>

namespace game {

/// What sets one row of the main house's list apart from the others.
struct UpgradeKind {
  std::string_view name;
  /// The saved level; none while the player does not have the thing.
  int* (*findLevel)();
  /// Empty for an upgrade that is not logged.
  std::string_view analyticsName{};
  /// The quests that ask for the levels shown as 2 and 4.
  std::string_view questAtLevel2{};
  std::string_view questAtLevel4{};
  void (*afterRaise)() = nullptr;

  /// None when no kind has that name.
  static const UpgradeKind* Find(std::string_view name);
  /// The kind that a quest asks to raise, if any.
  static const UpgradeKind* FindForQuest(std::string_view questId);

  /// Raises the level by one, reports it and saves. It needs no row, so that a purchase which ends
  /// after the window has closed is not lost.
  void Raise() const;
};

}  // namespace game
