/*
 * Prices an item by its type's name in the table the caller picks, with one fallback price for
 * names the table lacks.
 */
#include "world/market/market_prices.h"

#include "engine/json/record.h"

namespace game {

double MarketPrices::Of(ItemType type, const Table& table) const {
  const auto found = table.find(std::string(NameOf(type)));
  return found == table.end() ? otherwise : found->second;
}

void MarketPrices::Describe(Fields& field) {
  field.Required("automatic", automatic);
  field.Required("window", window);
  field.Required("otherwise", otherwise);
  // Of() would not look up a misspelt name, so each one is checked against the item types here.
  for (const Table* table : {&automatic, &window}) {
    for (const auto& [name, price] : *table) {
      field.Check(ParseEnum<ItemType>(name).has_value(), "unknown item " + name);
    }
  }
}

}  // namespace game
