/*
 * Looks up, fills and sums lists of item stacks, and maps one stack to its save keys. Adding goes
 * through the lookup, so a list that starts with one stack a type keeps it so.
 */
#include "core/save/items_data.h"

namespace game {

ItemsData* FindStack(std::vector<ItemsData>& stacks, ItemType type) {
  const auto stack = std::find_if(stacks.begin(), stacks.end(),
                                  [type](const ItemsData& other) { return other.type == type; });
  return stack == stacks.end() ? nullptr : &*stack;
}

void AddToStack(std::vector<ItemsData>& stacks, ItemType type, int value) {
  if (ItemsData* stack = FindStack(stacks, type)) {
    stack->value = AddSaturated(stack->value, value);
  } else {
    // A type not yet held goes to the end, even with a `value` of 0, and the order of the others
    // stays.
    stacks.push_back({type, value});
  }
}

int TotalCount(const std::vector<ItemsData>& stacks) {
  int total = 0;
  for (const ItemsData& stack : stacks) total = AddSaturated(total, stack.value);
  return total;
}

void ItemsData::Describe(Fields& field) {
  field("type", type);
  field("value", value);
  // Play never takes a stack below none, so a saved one that is has been damaged.
  if (field.IsReading() && value < 0) {
    // Logged before the reset, so that a saved -3 is reported as -3 and not as 0.
    LogError("the saved count {} of {} cannot come from play; it is taken as 0", value,
             NameOf(type));
    value = 0;
  }
}

}  // namespace game
