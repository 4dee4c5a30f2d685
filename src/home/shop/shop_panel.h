#pragma once

#include <vector>

#include "core/ui/ui_window.h"

namespace game {

/// The button of one of the shop's tabs.
class CategoryShop : public Component {
 public:
  Ref<Image> imgSelect;
  Ref<Image> imgDeselect;

  void Selected() { Show(true); }
  void Deselected() { Show(false); }

 private:
  void Show(bool isSelected);
};

/// The shop's window: the currencies and two tabs, Store and Market.
class ShopPanel : public UIWindow {
 public:
  /// What each tab shows.
  std::vector<std::vector<Ref<SceneObject>>> stateMachine;
  Ref<Image> iconRedShop;
  std::vector<Ref<CategoryShop>> categoryShops;
  Ref<Label> txtcoin;
  /// The free gems fly here.
  Ref<Label> txtgem;
  Ref<Label> txtTicket;
  Ref<Label> txttitle;

  /// Opens the shop and leaves it in `PanelManager::shopPanel`.
  static void Open();

  void UpdateCurrencyTxt();
  void CheckRedDot();
  void StoreBtn();
  void PackBtn();
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowTab(std::size_t tab, const char* titleTerm);
};

}  // namespace game
