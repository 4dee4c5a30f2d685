/*
 * Keeps the daily offers in the save and puts them into the shop's slots. `CheckMineral` gathers
 * catalogue entries for resources open to workers, a shuffle orders them, and `Draw` copies the
 * first ones into the save with a discount each. `ResetDaily` starts from an empty draw, while
 * `SetupDailyShop` keeps the saved one and only fills its gaps.
 */
#include "home/shop/daily_shop_state.h"

#include <algorithm>

#include "core/save/data_controller.h"
#include "core/utils/mono_utility.h"
#include "engine/assets/assets.h"
#include "home/shop/item_daily_shop.h"
#include "world/workers/gathering.h"

namespace game {
namespace {

struct Discount {
  /// Of a roll from 0 to 99.
  int highestRoll;
  int percent;
};
// The first entry whose limit is not below the roll wins: 0 to 39 gives no discount, 40 to 69
// gives 20, 70 to 89 gives 60 and 90 to 99 gives 90. Keep the limits rising and the last at 99, as
// `SaleSetup` uses the match without checking for one.
constexpr std::array<Discount, 4> kDiscounts{{{39, 0}, {69, 20}, {89, 60}, {99, 90}}};

}  // namespace

void ShopCatalogue::Describe(Fields& field) {
  field.Required("offers", offers);
  const auto isSound = [](const DailyScriptable& offer) {
    return offer.amount > 0 && offer.price > 0;
  };
  field.Check(std::ranges::all_of(offers, isSound), "every offer needs an amount and a price");
}

void DailyShopState::CheckMineral() {
  auto& eligible = dailyScriptablesAvailable_;
  for (const MineralSelection& selection : Saved().playerStorage.mineralSelections) {
    if (!IsOpenToWorkers(selection)) continue;
    for (const DailyScriptable& entry : Content<ShopCatalogue>().offers) {
      // Entries are compared by address, so repeated calls add none twice. The list points into
      // the catalogue, which has to stay in place.
      const bool isNew = std::ranges::find(eligible, &entry) == eligible.end();
      if (entry.type == selection.itemType && isNew) eligible.push_back(&entry);
    }
  }
}

void DailyShopState::SaleSetup(DailyShopResource& offer) {
  const int roll = Random::Range(0, 100);
  const auto covers = [roll](const Discount& discount) { return roll <= discount.highestRoll; };
  offer.salePercent = std::ranges::find_if(kDiscounts, covers)->percent;
}

void DailyShopState::ResetDaily() {
  Saved().listdailyshopData.clear();
  // Puts back the entries that an earlier `TopUp` took out of the list.
  CheckMineral();
  ShuffleEligible();
  Draw(kDrawSize);
  SetupDailyShop();
}

void DailyShopState::SetupDailyShop() {
  CheckMineral();
  TopUp();
  const std::vector<DailyShopResource>& draw = Saved().listdailyshopData;
  for (std::size_t i = 0; i < itemDailyShops.size(); ++i) {
    // A bought offer stays in the draw and still counts towards its size, so its slot stays empty
    // until the next reset.
    const bool isOnOffer = i < draw.size() && !draw[i].isBuy;
    itemDailyShops[i]->Object().SetActive(isOnOffer);
    if (isOnOffer) itemDailyShops[i]->SetupItem(i);
  }
}

void DailyShopState::TopUp() {
  auto& eligible = dailyScriptablesAvailable_;
  const std::vector<DailyShopResource>& draw = Saved().listdailyshopData;
  // With 8 eligible entries and 4 offers drawn, the full size is 6, so 2 are added. With only 3
  // eligible, the 4 offers stand as they are.
  const std::size_t fullSize = std::min(eligible.size(), kDrawSize);
  if (draw.size() >= fullSize) return;

  ShuffleEligible();
  // Saved offers are copies, so type and amount identify their entries. Taking these out keeps the
  // same offer from being drawn again.
  for (const DailyShopResource& offer : draw) {
    const auto drawn = std::ranges::find_if(eligible, [&offer](const DailyScriptable* entry) {
      return entry->type == offer.type && entry->amount == offer.amount;
    });
    if (drawn != eligible.end()) eligible.erase(drawn);
  }
  Draw(fullSize - draw.size());
}

void DailyShopState::Draw(std::size_t count) {
  for (std::size_t i = 0; i < std::min(count, dailyScriptablesAvailable_.size()); ++i) {
    DailyShopResource offer = *dailyScriptablesAvailable_[i];
    offer.isBuy = false;
    SaleSetup(offer);
    Saved().listdailyshopData.push_back(offer);
  }
}

void DailyShopState::ShuffleEligible() {
  auto& eligible = dailyScriptablesAvailable_;
  MonoUtility::Shuffle(eligible, static_cast<int>(eligible.size()));
}

}  // namespace game
