/*
 * Splits a stack into equal bundles and spawns them one by one, a short interval apart. Each
 * bundle carries its own callback, so the routine can finish before the last one has been
 * received.
 */
#include "ads/stations/bundle_drop.h"

#include "core/save/data_controller.h"
#include "core/visuals/damage_popup.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"

namespace game {
namespace {

constexpr int kSmallBundle = 5;
constexpr int kLargeBundle = 10;
/// Larger stacks come in large bundles.
constexpr int kSmallStack = 50;
constexpr float kBundleInterval = 0.1f;

void Receive(ItemsData bundle, const Callback<int>& onAdded) {
  // With room for 3, a bundle of 5 adds 3 and the other 2 are lost. With a full bag nothing is
  // added, yet the popup, onAdded and the save still follow, with 0.
  const int amount = std::min(bundle.value, Bag().Room());
  if (amount > 0) Bag().AddItem(bundle.type, amount);
  AmountPopup::CreateAmountPopup(PlayerController::Instance().Position(), amount);
  onAdded(amount);
  Data().SaveData();
}

}  // namespace

Routine DropBundles(ItemsData stack, Ref<SceneObject> source, Callback<int> onAdded) {
  const ItemsData bundle{stack.type, stack.value > kSmallStack ? kLargeBundle : kSmallBundle};
  // Integer division drops the remainder: 50 gives ten bundles of 5, while 57 gives five of 10 and
  // leaves out 7.
  for (int i = 0; i < stack.value / bundle.value; ++i) {
    ItemPropMineral::SpawnDrop(bundle, *source, true,
                               {*source, [bundle, onAdded] { Receive(bundle, onAdded); }});
    co_await Seconds(kBundleInterval);
  }
}

}  // namespace game
