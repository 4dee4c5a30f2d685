#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/save/game_data.h"

namespace game {

class ItemDailyShop;

/// An entry of the shop's catalogue: a type, an amount and a list price.
using DailyScriptable = DailyShopResource;

struct ShopCatalogue {
  static constexpr const char* kAddress = "data/shop.json";

  std::vector<DailyScriptable> offers;

  void Describe(Fields& field);
};

/// Draws the offers of the daily shop into the save, and shows them. It leaves saving to others.
class DailyShopState : public Component {
 public:
  static constexpr std::size_t kDrawSize = 6;

  std::vector<Ref<ItemDailyShop>> itemDailyShops;

  /// Replaces the draw.
  void ResetDaily();
  /// Tops up a short draw with what the world has newly come to yield, and shows it.
  void SetupDailyShop();
  /// Makes those entries eligible that villagers could be sent to gather.
  void CheckMineral();
  /// Rolls the discount.
  static void SaleSetup(DailyShopResource& offer);

 private:
  void TopUp();
  /// Adds the first eligible entries to the draw.
  void Draw(std::size_t count);
  void ShuffleEligible();

  std::vector<const DailyScriptable*> dailyScriptablesAvailable_;
};

}  // namespace game
