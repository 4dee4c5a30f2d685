#pragma once

#include <string_view>

#include "core/ui/ui_window.h"

namespace game {

class ButtonUseGem;

/// Sells one backpack for gems and puts it on.
class BackpackPackPanel : public UIWindow {
 public:
  static constexpr std::string_view kBackpackId = "Balo_R_G_1";
  static constexpr double kPrice = 80;

  Ref<ButtonUseGem> buttonUseGem;
  Callback<> oncomplePurchase;

  /// The player does not own the backpack yet, and it is there to be had.
  static bool IsOnOffer();

  void OnUseGem();
};

/// The shop's way to the backpack, for as long as it is on offer.
class BackpackShelf : public Component {
 public:
  Ref<SceneObject> offerButton;
  Ref<SceneObject> soldMark;

  void OpenOffer();

 private:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void Refresh();

  Ref<BackpackPackPanel> offer_;
};

}  // namespace game
