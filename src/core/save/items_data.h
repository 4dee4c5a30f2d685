#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

/// Saved by number. A member's name is also the id of its icon.
enum class ItemType {
  Wood,
  Rock,
  Apple,
  Banana,
  Tomato,
  Wheat,
  Carrot,
  Potato,
  Plank,
  StoneBrick,
  Blueprint_Weapon,
  Blueprint_Helmet,
  Blueprint_Armor,
  Blueprint_Shoes,
  Blueprint_Bag,
  Gem,
  Bread,
  Salt,
  Hole,
  RedWood,
  Gold,
  Iron,
  IronBar,
  GoldBar,
  DryLeaf,
  Rope,
};

constexpr auto NamesOf(ItemType) {
  return std::array{"Wood",
                    "Rock",
                    "Apple",
                    "Banana",
                    "Tomato",
                    "Wheat",
                    "Carrot",
                    "Potato",
                    "Plank",
                    "StoneBrick",
                    "Blueprint_Weapon",
                    "Blueprint_Helmet",
                    "Blueprint_Armor",
                    "Blueprint_Shoes",
                    "Blueprint_Bag",
                    "Gem",
                    "Bread",
                    "Salt",
                    "Hole",
                    "RedWood",
                    "Gold",
                    "Iron",
                    "IronBar",
                    "GoldBar",
                    "DryLeaf",
                    "Rope"};
}

/// A stack of items.
struct ItemsData {
  ItemType type = ItemType::Wood;
  int value = 0;

  void Describe(Fields& field);
};

/// The first stack of `type`, or none. It lasts only until the list grows.
ItemsData* FindStack(std::vector<ItemsData>& stacks, ItemType type);
/// Adds to the stack of `type`, which is appended when there is none.
void AddToStack(std::vector<ItemsData>& stacks, ItemType type, int value);
int TotalCount(const std::vector<ItemsData>& stacks);

}  // namespace game
