/*
 * Puts fixed lists of goods into the bag and switches between two scenes, for the test controls.
 */
#include "home/hud/test_shortcuts.h"

#include "core/flow/scene_controller.h"
#include "core/save/data_controller.h"

namespace game {
namespace {

constexpr int kGiftSize = 100;

void Give(std::initializer_list<ItemType> types) {
  for (const ItemType type : types) Bag().AddItem(type, kGiftSize);
}

}  // namespace

void GiveEarlyGoods() {
  using enum ItemType;
  Give({Wood, Potato, Rock, Apple, Plank, Wood, Wheat, Carrot, StoneBrick, Tomato, Bread});
}

void GiveLateGoods() {
  using enum ItemType;
  Give({Iron, IronBar, Gold, GoldBar, Rope, DryLeaf});
}

void SwitchLevel() {
  // Read once before either load, so both tests judge the scene that was active at the call. In
  // any other scene neither matches and nothing is loaded.
  const std::string active = Scenes::ActiveName();
  if (active == kWorldScene) SceneController::Instance().LoadScene(kDungeonScene);
  if (active == kDungeonScene) SceneController::Instance().LoadScene(kWorldScene);
}

}  // namespace game
