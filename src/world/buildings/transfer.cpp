/*
 * Moves items between the bag and rows of a cost or stock, in steps that grow the longer a
 * transfer lasts. StepSize proposes an amount, and the move functions cut it to what the source
 * holds and the target can take, changing both sides by the same number. ShortNotice speaks up
 * when the player lacks an item.
 */
#include "world/buildings/transfer.h"

#include <utility>

#include "core/save/data_controller.h"
#include "engine/localization/localization.h"
#include "player/player_controller.h"
#include "player/props/item_prop.h"

namespace game {

int StepSize::Next(int available, double growth) { return Truncate(NextCoins(available, growth)); }

double StepSize::NextCoins(double available, double growth) {
  // The size grows in fractions but only whole units move: at a growth of 1.2 it runs 1, 1.2,
  // 1.44, 1.73, 2.07, which gives steps of 1, 1, 1, 1 and 2. A negative amount available gives 0.
  const double amount = std::floor(std::clamp(available, 0.0, size_));
  // Grows even when little or nothing was available; the cap keeps it from becoming infinite.
  size_ = std::min(size_ * growth, std::numeric_limits<double>::max());
  return amount;
}

void PadRows(std::vector<ItemsData>& received, const std::vector<ItemsData>& required) {
  for (std::size_t row = received.size(); row < required.size(); ++row) {
    received.push_back({required[row].type, 0});
  }
}

std::vector<ItemsData> Shortfall(const std::vector<ItemsData>& required,
                                 const std::vector<ItemsData>& received) {
  std::vector<ItemsData> missing;
  for (std::size_t row = 0; row < required.size(); ++row) {
    // Unlike AreRowsMet, this accepts a received list that is too short. For a cost of 10 and 5
    // with a single row of 4 received, 6 and 5 are missing.
    const double delivered = row < received.size() ? received[row].value : 0;
    const int lacking = Truncate(static_cast<double>(required[row].value) - delivered);
    if (lacking > 0) missing.push_back({required[row].type, lacking});
  }
  return missing;
}

void EnsureRow(std::vector<ItemsData>& rows, ItemType type) { AddToStack(rows, type, 0); }

ItemsData BagStack(ItemType type) { return {type, Bag().Count(type)}; }

bool EnsureBagStack(ItemType type) {
  // Looked up before EnsureRow, which would otherwise make the answer true every time.
  const bool hasStack = FindStack(Bag().listItems, type) != nullptr;
  EnsureRow(Bag().listItems, type);
  return hasStack;
}

void MoveFromBag(ItemsData& row, int amount, int limit) {
  const int room = Truncate(static_cast<double>(limit) - row.value);
  // With 5 asked for, a row at 8 of 10 and 3 in the bag, 2 are moved. A row already above its
  // limit gives negative room, and nothing moves.
  const int moved = std::min({amount, room, Bag().Count(row.type)});
  if (moved <= 0) return;
  row.value += moved;
  Bag().RemoveItem(row.type, moved);
}

int MoveToBag(ItemsData& row, int amount) {
  const int moved = std::min({amount, row.value, Bag().Room()});
  if (moved <= 0) return 0;
  row.value -= moved;
  Bag().AddItem(row.type, moved);
  return moved;
}

bool CheckBagRoom(PlayerController& player) {
  if (!Bag().CheckFullBag()) return true;
  player.SayHere("tut_d_full");
  return false;
}

void ShortNotice::Tell(ItemType type) {
  // The exchange returns the old flag, so only the first call since Forget sets told_ and raises
  // onShort. Later calls still make the player speak, but name that first item even if another is
  // short.
  const bool isFirst = !std::exchange(isTold_, true);
  if (isFirst) told_ = type;
  // Named, as the board is not always in view: the guide may already be taking the camera to
  // where it is to be had. Of several that are short, the one that it leads to.
  std::string named = fmt::format("tut_d_short_{}", NameOf(told_));
  PlayerController::Instance().SayHere(Localization::HasTerm(named) ? std::move(named)
                                                                    : "tut_d_noresources");
  if (isFirst) onShort(type);
}

void FlyIcon(std::string_view id, SceneObject& from, SceneObject& to, Callback<> onArrival) {
  ItemProp::Spawn(id, 1, from, to, false, true, onArrival);
}

}  // namespace game
