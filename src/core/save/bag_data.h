#pragma once

#include <vector>

#include "core/save/items_data.h"

namespace game {

/// What the player carries. Its operations leave saving to their callers.
struct BagData {
  int level = 0;
  /// One stack a type, in order of first arrival; an emptied stack stays.
  std::vector<ItemsData> listItems;

  /// Does not test the capacity.
  void AddItem(ItemType type, int value);
  /// Removes all of `value` or nothing.
  void RemoveItem(ItemType type, int value);

  int Count(ItemType type) const;
  int GetCurrentValue() const { return TotalCount(listItems); }
  /// The backpack that is worn adds to it.
  int GetMaxStorage() const;
  /// Never negative, although purchases can overfill the bag.
  int Room() const;
  bool CheckFullBag() const { return Room() == 0; }

  void Describe(Fields& field);
};

}  // namespace game
