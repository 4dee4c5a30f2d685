#pragma once

#include <map>
#include <string>

#include "core/save/items_data.h"

namespace game {

/// Coins for one item, in each of the market's two ways of buying.
struct MarketPrices {
  static constexpr const char* kAddress = "data/market.json";
  /// By the name of the item's type.
  using Table = std::map<std::string, double>;

  Table automatic;
  Table window;
  /// For an item that a table does not name.
  double otherwise = 0;

  double Of(ItemType type, const Table& table) const;
  void Describe(Fields& field);
};

}  // namespace game
