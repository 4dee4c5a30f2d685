#pragma once

#include <vector>

#include "core/messages/message.h"
#include "core/save/items_data.h"

namespace game {

class TopPlayerInfo;

/// One carried stack on the HUD.
class ItemHome : public Component {
 public:
  ItemsData itemsData;
  Ref<Image> icon;
  Ref<Label> valuetxt;

  void SetupItem(const ItemsData& stack);
};

/// The HUD: the currencies, what the player carries and the menu buttons. While it is switched off
/// it hears of no change.
class HomePanel : public Component, public IMessageHandle {
 public:
  Ref<Button> buttonSetting;
  /// Items that go into the bag fly here.
  Ref<Button> buttonBag;
  Ref<Button> buttonInventory;
  Ref<Button> buttonShop;
  Ref<TopPlayerInfo> topPlayerInfo;
  Ref<SceneObject> contentItems;
  /// Builds an `ItemHome`.
  Template itemTemplate;
  /// One for each stack of the bag, in its order.
  std::vector<Ref<ItemHome>> itemHomes;
  Ref<Label> tickettxt;
  Ref<Label> gemtxt;
  Ref<Label> cointxt;
  /// Its object has an animator with the states "ScaleRed" and "Idle".
  Ref<Label> txtStorage;
  Ref<Image> iconRedShop;
  /// The shortcuts that only test devices see.
  Ref<SceneObject> cheats;

  /// Renews the free gems on a new day.
  void ResetAds();
  void SetupItemHome();
  /// Shows the menu buttons that the player has come to need.
  void SetupBtn();
  void UpdateCurrencyTxt();
  /// Opens the login reward when one is due.
  void CheckShowDaily();
  void CheckFullBag();
  void CheckRedDot();
  /// The entry that shows `itemType`, or the list itself when there is none.
  SceneObject& GetItemTransform(ItemType itemType) const;

  void BtnBag();
  void BtnInventory();
  void BtnEscapeDungeon();
  void BtnShop();
  void BtnSetting();
  // Shortcuts for test devices.
  void BtnDungeon();
  void BtnCheat();

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

/// The HUD of the level.
HomePanel& Hud();

}  // namespace game
