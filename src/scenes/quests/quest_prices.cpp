/*
 * Finds the price of the place that a quest is for, and writes a price as text with icons.
 */
#include "scenes/quests/quest_prices.h"

#include "core/utils/number_format.h"
#include "core/visuals/sprite_controller.h"
#include "scenes/buildings/building_content.h"
#include "scenes/land/land_templates.h"
#include "scenes/village/village_templates.h"

namespace game {

// The sources are asked in turn and the first that knows the quest wins; the ship's answer, even
// an empty one, is final.
std::optional<Price> PriceOfQuest(std::string_view quest) {
  if (const BuildingInfo* building = BuildingOfQuest(quest)) return Price{0, building->cost};
  if (auto land = PriceOfLand(quest)) return land;
  return PriceOfShip(quest);
}

// Two spaces part the entries, with none before the first. No coins and no items give an empty
// text.
std::string PriceText(const Price& price) {
  std::string text;
  const auto add = [&text](double amount, std::string_view icon) {
    if (!text.empty()) text += "  ";
    text += fmt::format("{}{}", Common::CovertNum(amount), IconTag(icon));
  };
  if (price.coins > 0) add(price.coins, "Coin");
  for (const ItemsData& stack : price.items) add(stack.value, NameOf(stack.type));
  return text;
}

}  // namespace game
