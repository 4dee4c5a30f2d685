#pragma once

#include <string_view>
#include <vector>

#include "core/save/items_data.h"

// What every hand-over of items or coins between the player, buildings, land and workers shares.

namespace game {

class PlayerController;

/// How much the next step of a transfer moves. It starts at 1 and grows with every step.
class StepSize {
 public:
  /// For construction, factories, the market, the ship and the mission house.
  static constexpr double kFast = 1.2f;
  /// For mines, the storage house and land.
  static constexpr double kSlow = 1.1f;

  /// This step's amount: from 0 up to `available`.
  int Next(int available, double growth);
  /// The same in whole coins.
  double NextCoins(double available, double growth);
  void Reset() { size_ = 1; }

 private:
  double size_ = 1;
};

/// Has the player say that he lacks what a place asks for, and tells once in each stay there which
/// item it is, so that he can be shown where it is to be had.
class ShortNotice {
 public:
  Event<ItemType> onShort;

  void Tell(ItemType type);
  /// The player has left the place.
  void Forget() { isTold_ = false; }

 private:
  bool isTold_ = false;
  /// The first that was short since the player came.
  ItemType told_ = ItemType::Wood;
};

/// Gives `received` an empty row for each row of `required` that it lacks.
void PadRows(std::vector<ItemsData>& received, const std::vector<ItemsData>& required);
/// Nothing is missing in any row. `received` has been padded.
inline bool AreRowsMet(const std::vector<ItemsData>& received,
                       const std::vector<ItemsData>& required) {
  return std::equal(
      required.begin(), required.end(), received.begin(),
      [](const ItemsData& cost, const ItemsData& row) { return row.value >= cost.value; });
}
/// What is still missing of each row of `required` that is not met.
std::vector<ItemsData> Shortfall(const std::vector<ItemsData>& required,
                                 const std::vector<ItemsData>& received);
/// Appends an empty row of `type` unless there is one.
void EnsureRow(std::vector<ItemsData>& rows, ItemType type);

/// A copy of the bag's stack of `type`, which is empty when there is none.
ItemsData BagStack(ItemType type);
/// Gives the bag an empty stack of `type` if it has none; true when it had one already.
bool EnsureBagStack(ItemType type);
/// Moves up to `amount` from the bag into `row`, which takes no more than `limit` in all.
void MoveFromBag(ItemsData& row, int amount, int limit);
/// Moves as much of `amount` from `row` as the bag has room for, and returns that.
int MoveToBag(ItemsData& row, int amount);
/// Otherwise the player says that the bag is full.
bool CheckBagRoom(PlayerController& player);

/// One icon flies through the world, with sound.
void FlyIcon(std::string_view id, SceneObject& from, SceneObject& to, Callback<> onArrival = {});

inline constexpr const char* kGiveAdPlacement = "give_resrource_ad";
inline constexpr const char* kTakeAdPlacement = "take_resrource_ad";

}  // namespace game
