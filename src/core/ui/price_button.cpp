/*
 * Writes a price as the currency's icon and a shortened amount, and swaps only the face's sprite
 * when the price cannot be paid.
 */
#include "core/ui/price_button.h"

#include "core/utils/number_format.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void PriceButton::SetPrice(double price) {
  label->SetText(fmt::format("{} {}", IconTag(currency), Common::CovertNum(price)));
}

void PriceButton::SetAffordable(bool isAffordable) {
  face->SetSprite(isAffordable ? "Ui/button_green" : "Ui/button_grey");
}

}  // namespace game
