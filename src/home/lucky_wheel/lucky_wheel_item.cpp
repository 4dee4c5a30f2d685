/*
 * Binds the wheel's slots to their JSON fields, all of them required, and checks that the list has
 * exactly eight.
 */
#include "home/lucky_wheel/lucky_wheel_item.h"

namespace game {

void LuckyWheelItem::Describe(Fields& field) {
  field.Required("prizeType", prizeType);
  field.Required("namePrize", namePrize);
  field.Required("prizeInfo", prizeInfo);
  field.Required("prizeIcon", prizeIcon);
  field.Required("random", random);
}

void LuckyWheelItems::Describe(Fields& field) {
  field.Required("slots", slots);
  field.Check(slots.size() == kCount, "the wheel has eight slots");
}

}  // namespace game
