#pragma once

#include <vector>

#include "core/save/items_data.h"
#include "core/ui/ui_window.h"

namespace game {

class Market;

/// The row that sells one stack of the bag. It goes with the last item.
class SellItem : public Component {
 public:
  Ref<Button> sellBtn;
  Ref<Label> txtValue;
  Ref<Label> txtPrice;
  Ref<Image> iconItem;
  /// The share of the stack that is to be sold.
  Ref<Slider> slider;

  /// Coins for one item in the window.
  static double ItemPrice(ItemType type);

  void Init(const ItemsData& stack);
  double GetPrice() const;
  double GetPriceAll() const;
  void SellBtn();
  void SellAll();
  void OnValueChange() { CaculateValueChange(); }
  void CaculateValueChange();

 private:
  bool IsSingleItem() const;
  int Quantity() const;
  void Sell(int quantity, std::string_view reason, float nextShare);

  ItemType type_ = ItemType::Wood;
};

class MarketWindow : public UIWindow {
 public:
  /// The parent of the rows.
  Ref<SceneObject> content;
  Template sellItemTemplate;
  Ref<Market> market;
  /// One of these two is shown, by whether there is anything to sell.
  Ref<SceneObject> sellAllBtn;
  Ref<SceneObject> emptyNote;
  /// Takes the parameter "price": what everything would bring.
  Ref<Label> txtTotal;

  void SetupPanel(Market& opener);
  void SellAll();
  void UpdateBtn() override;
  /// Those that have something left, from the top.
  std::vector<SellItem*> Rows() const;
};

/// Points at the first sell button, the first time that the window on its object is open.
class MarketTutorial : public Component {
 public:
  Ref<SceneObject> tutHand;

 private:
  void OnEnable() override;
  void Point();
};

}  // namespace game
