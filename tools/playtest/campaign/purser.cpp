/*
 * Raises coins and frees room in the bag through the market. `Earn` weighs what could be sold now
 * against what is missing and then either sells or gathers a crop to sell; `MakeRoom` sells only
 * when room is short. Both pass on what the caller still needs, so that `Surplus` can leave it
 * out.
 */
#include "playtest/campaign/purser.h"

#include <fmt/core.h>

#include "core/save/data_controller.h"
#include "world/market/market.h"
#include "world/market/market_window.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

constexpr int kLeastRoom = 20;
/// A stack is sold whole, so one that is needed goes only when this many of it are not.
constexpr int kGlut = 150;
/// What pays best for the time, first.
constexpr std::array kCashCrops{ItemType::Gold, ItemType::Apple, ItemType::Rock, ItemType::Wood};

std::vector<ItemsData> Surplus(std::vector<ItemsData> kept) {
  std::vector<ItemsData> stacks = Bag().listItems;
  std::erase_if(stacks, [&kept](const ItemsData& stack) {
    const ItemsData* needed = FindStack(kept, stack.type);
    // With 10 wood needed, a stack of 160 stays and one of 161 is sold whole. A good that nobody
    // needs goes from the first item on.
    return stack.value <= (needed ? needed->value + kGlut : 0);
  });
  return stacks;
}

double WorthOf(const std::vector<ItemsData>& stacks) {
  double worth = 0;
  for (const ItemsData& stack : stacks) worth += SellItem::ItemPrice(stack.type) * stack.value;
  return worth;
}

ItemType BestCashCrop() {
  const bool hasPickaxe = SavedPlayer().pickaxe.isUnlock;
  // Without the pickaxe the choice is wood.
  return hasPickaxe ? *std::ranges::find_if(kCashCrops, Gatherer::CanHarvest) : ItemType::Wood;
}

}  // namespace

bool Purser::Earn(double coins, const std::vector<ItemsData>& kept) {
  const double missing = coins - Data().Coin();
  if (missing <= 0) return false;
  const ItemType crop = BestCashCrop();
  std::vector<ItemsData> others = kept;
  // The crop must be open to sale even if the caller needs some too, or up to 150 extra would have
  // to be gathered before any could be sold. What is then short is gathered again.
  std::erase_if(others, [crop](const ItemsData& row) { return row.type == crop; });
  const double shortfall = missing - WorthOf(Surplus(others));
  // A bag with less than 20 free is also emptied, though the sale may not bring in enough; later
  // calls go on from there.
  if (shortfall <= 0 || Bag().Room() < kLeastRoom) {
    Sell(others);
  } else {
    // Missing 100 with goods worth 38 leaves 62; at a price of 6 that is 10.3, rounded up to 11
    // items.
    gatherer_.Gather(crop, Truncate(std::ceil(shortfall / SellItem::ItemPrice(crop))));
  }
  return true;
}

bool Purser::MakeRoom(const std::vector<ItemsData>& kept) {
  if (Bag().Room() >= kLeastRoom || !World().market->IsBuilt()) return false;
  Sell(kept);
  return true;
}

void Purser::Sell(const std::vector<ItemsData>& kept) {
  const Rect pad = Walker::PadOf(World().market->Object(), "door/pay_pad");
  // Until this quest is unlocked the trade is made on the pad alone, with no window.
  if (!SavedPlayer().IsQuestUnlocked(Market::kWindowQuest)) return walker_.Trade(pad);
  walker_.Open("MarketWindow", pad);
  // `Surplus` returns its own copy, so the sales do not disturb the loop.
  for (const ItemsData& stack : Surplus(kept)) {
    walker_.finger.Tap(fmt::format("MarketWindow/{}/sell", NameOf(stack.type)));
  }
}

}  // namespace playtest
