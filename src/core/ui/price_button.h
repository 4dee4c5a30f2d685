#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

/// A button that shows a price: green when the player can pay it, grey when not. It can be pressed
/// either way, since a press that cannot be paid offers a way to pay.
class PriceButton : public Component {
 public:
  Ref<Button> button;
  Ref<Image> face;
  Ref<Label> label;
  /// The id of the currency's icon.
  std::string currency;

  void SetPrice(double price);
  void SetAffordable(bool isAffordable);
};

}  // namespace game
