#include "core/save/bag_data.h"

#include "core/messages/message_manager.h"

namespace game {

void BagData::AddItem(ItemType type, int value) {
  AddToStack(listItems, type, value);
  Send(KyrMessageType::OnBagStorageChange);
}

void BagData::RemoveItem(ItemType type, int value) {
  ItemsData* stack = FindStack(listItems, type);
  if (stack && value > 0 && stack->value >= value) stack->value -= value;
  Send(KyrMessageType::OnBagStorageChange);
}

int BagData::Count(ItemType type) const {
  for (const ItemsData& stack : listItems) {
    if (stack.type == type) return stack.value;
  }
  return 0;
}

int BagData::Room() const {
  return std::max(Truncate(static_cast<double>(GetMaxStorage()) - GetCurrentValue()), 0);
}

void BagData::Describe(Fields& field) {
  field("level", level);
  field("listItems", listItems);
}

}  // namespace game
