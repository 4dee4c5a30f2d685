/*
 * Changes and measures the stacks in the player's bag, and announces each change on the message
 * bus so that listeners can refresh.
 */
#include "core/save/bag_data.h"

#include "combat/equipment/backpack_controller.h"
#include "core/messages/message_manager.h"

namespace game {
namespace {

constexpr double kBaseCapacity = 500;
constexpr double kCapacityPerLevel = 100;

}  // namespace

void BagData::AddItem(ItemType type, int value) {
  AddToStack(listItems, type, value);
  Send(KyrMessageType::OnBagStorageChange);
}

void BagData::RemoveItem(ItemType type, int value) {
  ItemsData* stack = FindStack(listItems, type);
  // A value of 0 or less, or more than the stack holds, changes nothing, yet the message below is
  // sent all the same.
  if (stack && value > 0 && stack->value >= value) stack->value -= value;
  Send(KyrMessageType::OnBagStorageChange);
}

int BagData::Count(ItemType type) const {
  for (const ItemsData& stack : listItems) {
    if (stack.type == type) return stack.value;
  }
  return 0;
}

int BagData::GetMaxStorage() const {
  BackpackController* backpacks = BackpackController::FindInstance();
  const BackpackScriptableObj* worn = backpacks ? backpacks->CheckCurrentBackpack() : nullptr;
  // At level 2 with a worn backpack of 150 this gives 500 + 150 + 200 = 850; with no backpack, or
  // no controller for them, it gives 700.
  return Truncate(kBaseCapacity + (worn ? worn->capapcity : 0) + kCapacityPerLevel * level);
}

int BagData::Room() const {
  // With a capacity of 500 and 620 items held, the difference of -120 becomes 0.
  return std::max(Truncate(static_cast<double>(GetMaxStorage()) - GetCurrentValue()), 0);
}

void BagData::Describe(Fields& field) {
  field("level", level);
  field("listItems", listItems);
}

}  // namespace game
