#pragma once

#include "core/ui/ui_window.h"

namespace game {

/// Tells how many gems are missing and leads to the shop.
class MoveToShopPanel : public UIWindow {
 public:
  Ref<Label> txtcontent;
  double lackValue = 0;

  static void Open(double missingGems);

  void SetupPanel(double missingGems);
  void OnclickBtnShop();
};

/// The price of a button that takes gems.
class ButtonUseGem : public Component {
 public:
  double price = 0;

  /// When the player cannot pay, it says how many gems are missing and gives false.
  bool CheckIfEnoughGem() const;
};

/// Offers to make up for missing coins with gems, taking every coin that the player has.
class PanelGemSuggest : public UIWindow {
 public:
  static constexpr double kCoinsPerGem = 50;

  Ref<Label> txtcontent;
  Ref<Label> txtcoin;
  Ref<Label> txtgem;
  /// The gems to pay.
  double gemSucggest = 0;
  /// The missing coins.
  double lackValue = 0;

  /// `onComplete` grants the purchase without taking coins again. It runs at most once, and the
  /// game is saved after it. Its owner has to outlast the window from which the prompt was opened.
  static void Open(double missingCoins, Callback<> onComplete);

  void SetupPanel(double missingCoins, Callback<> onComplete);
  void OnclickBtn();

 private:
  Callback<> onComplete_;
};

}  // namespace game
