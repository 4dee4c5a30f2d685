/*
 * Turns a list of wanted items into single errands: feeding a factory, taking from a building's
 * stock, harvesting in the field or waiting for something to be ready. `Supply` picks the errand,
 * and the caller asks again until the bag holds everything. Each choice is made from the bag and
 * the world as they are now; the only memory between calls is which resources were tried lately.
 */
#include "playtest/campaign/gatherer.h"

#include <fmt/core.h>

#include "core/save/data_controller.h"
#include "player/player_controller.h"
#include "player/resources/mineral_big.h"
#include "playtest/sight.h"
#include "world/factories/product_house.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

/// A stock is worth a walk of this many units for each item.
constexpr float kWalkPerItem = 1.5f;
constexpr int kFairStock = 15;
constexpr float kWorkingDistance = 1.1f;
constexpr double kSwingPatience = 1.5;
/// The last drops are on their way for this long.
constexpr double kPickUpSeconds = 0.7;
constexpr double kShunSeconds = 20;

// Dry leaves have no resource of their own here. Searches among the minerals must go through this,
// or they would look for the wrong type.
ItemType SourceOf(ItemType type) { return type == ItemType::DryLeaf ? ItemType::RedWood : type; }

// Null tells `Supply` that the good is raw and has to be gathered. A factory is found even if it
// is not built yet, which `Feed` then rejects.
ProductHouse* FindFactory(ItemType output) {
  for (Building* building : World().buildings.All()) {
    auto* factory = dynamic_cast<ProductHouse*>(building);
    if (factory && factory->Kind().output == output) return factory;
  }
  return nullptr;
}

int Input(const ProductHouse& factory) { return TotalCount(factory.buildingData->itemsDatas); }
int Output(const ProductHouse& factory) {
  return TotalCount(factory.buildingData->itemsDatasExchange);
}

/// A mine or the storage house from which fetching beats harvesting.
Building* FindStock(ItemType type, int amount) {
  for (Building* building : World().buildings.All()) {
    // Factories are left out because their `itemsDatas` hold the input they are about to work on.
    if (!building->IsBuilt() || dynamic_cast<const ProductHouse*>(building)) continue;
    const ItemsData* stock = FindStack(building->buildingData->itemsDatas, type);
    // For 40 wanted items a stock of 15 will do, for 5 wanted it takes 5.
    if (!stock || stock->value < std::min(amount, kFairStock)) continue;
    // With 10 wanted and 30 in stock the walk may be just under 15 units; beyond that harvesting
    // is preferred.
    const float worth = kWalkPerItem * static_cast<float>(std::min(stock->value, amount));
    const bool isOffered = FindDrawnPlace(building->Object(), "take_pad").has_value();
    if (isOffered && Distance(PlayerPosition(), building->Position()) < worth) return building;
  }
  return nullptr;
}

bool IsGrown(const Mineral& mineral) {
  return mineral.isSmall ? !mineral.isCounting : mineral.mineralData->hp > 0;
}

int Missing(const ItemsData& wanted) { return wanted.value - Bag().Count(wanted.type); }

}  // namespace

// The first factory that can be fed ends the call. Otherwise the first missing raw good is
// gathered, and only when no raw good is missing does the player turn to the first factory whose
// output is awaited.
bool Gatherer::Supply(const std::vector<ItemsData>& wanted) {
  ProductHouse* awaited = nullptr;
  const ItemsData* raw = nullptr;
  for (const ItemsData& row : wanted) {
    if (Missing(row) <= 0) continue;
    ProductHouse* factory = FindFactory(row.type);
    if (factory && Feed(*factory, Missing(row))) return true;
    if (factory && !awaited) awaited = factory;
    if (!factory && !raw) raw = &row;
  }
  if (raw) {
    Gather(raw->type, Missing(*raw));
  } else if (awaited) {
    Collect(*awaited);
  }
  return raw || awaited;
}

bool Gatherer::Feed(ProductHouse& factory, int amount) {
  if (!factory.IsBuilt()) throw Stuck(factory.id + " is needed before it is built");
  // What the factory already holds, worked or not, counts one for one: 10 wanted with 2 going in
  // and 3 finished leaves 5 to feed.
  const int unfed = amount - Input(factory) - Output(factory);
  // A factory more than a third full is left to work: with room for 30 it is fed at 10 but not at
  // 11.
  if (unfed <= 0 || Input(factory) > factory.GetMaxValue() / 3) return false;
  const ItemType input = factory.Kind().input;
  const int held = Bag().Count(input);
  // Within 4.5 units even a small load is handed over before the player leaves for more.
  const bool isHere = Distance(PlayerPosition(), factory.Position()) < kWalkPerItem * 3;
  // One trip fetches enough for every load, but nobody leaves a factory hungry to make it.
  if (held >= unfed || (isHere && held > 0)) {
    walker_.Trade(Walker::PadOf(factory.Object(), "give_pad"));
  } else {
    Gather(input, unfed - held);
  }
  return true;
}

// With `isEnterTake` set and no output yet, the player idles and does not go to the pad.
void Gatherer::Collect(ProductHouse& factory) {
  const bool isWaiting = factory.isEnterTake && Output(factory) == 0;
  isWaiting ? walker_.Idle() : walker_.Trade(Walker::PadOf(factory.Object(), "take_pad"));
}

void Gatherer::Gather(ItemType type, int amount) {
  Building* stock = FindStock(type, amount);
  stock ? walker_.Trade(Walker::PadOf(stock->Object(), "take_pad")) : Harvest(type);
}

// Asks only whether such a resource has appeared, not whether it is grown, so `Harvest` waits for
// one that is growing back and gives up only when none exists.
bool Gatherer::CanHarvest(ItemType type) {
  return std::ranges::any_of(World().minerals.All(), [type](const Mineral* mineral) {
    return mineral->itemType == SourceOf(type) && mineral->isAppear;
  });
}

Mineral* Gatherer::FindGrown(ItemType type) const {
  const auto distance = [](const Mineral& mineral) {
    return Distance(PlayerPosition(), mineral.Position());
  };
  Mineral* nearest = nullptr;
  for (Mineral* mineral : World().minerals.All()) {
    if (mineral->itemType != SourceOf(type) || !mineral->isAppear || !IsGrown(*mineral)) continue;
    const auto shunned = shunnedUntil_.find(mineral->id);
    if (shunned != shunnedUntil_.end() && shunned->second > walker_.session.PlayedSeconds())
      continue;
    if (!nearest || distance(*mineral) < distance(*nearest)) nearest = mineral;
  }
  return nearest;
}

void Gatherer::Harvest(ItemType type) {
  if (!CanHarvest(type)) throw Stuck(fmt::format("there is no {} to be had", NameOf(type)));
  const Mineral* mineral = FindGrown(type);
  // Everything that has appeared is still growing or is being shunned, and both pass with time.
  if (!mineral) return walker_.Idle();
  // Noted before the walk, because `GoTo` may throw. The next call then picks another resource,
  // and not the same unreachable one.
  shunnedUntil_[mineral->id] = walker_.session.PlayedSeconds() + kShunSeconds;
  walker_.GoTo(mineral->Position(), mineral->isSmall ? Finger::kArrived : kWorkingDistance);
  // Small resources need no swings; arriving is enough.
  if (mineral->isSmall) return;
  walker_.Linger([mineral] { return mineral->mineralData->hp; }, kSwingPatience,
                 [mineral] { return !IsGrown(*mineral); });
  walker_.session.Wait(kPickUpSeconds);
}

}  // namespace playtest
