#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/items_data.h"

namespace game {

/// What a building site, a plot for sale or the pier asks before it opens.
struct Price {
  double coins = 0;
  std::vector<ItemsData> items;
};

/// What the place that the quest is for asks, if the quest is for one: a building, a plot or a
/// level of the ship.
std::optional<Price> PriceOfQuest(std::string_view quest);

/// The price as rich text, an amount before each icon, for the `{cost}` of a quest's hint: a
/// player who knows only "Build the forge" walks to its site with an empty bag.
std::string PriceText(const Price& price);

}  // namespace game
