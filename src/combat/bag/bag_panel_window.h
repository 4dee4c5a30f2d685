#pragma once

#include <set>
#include <vector>

#include "core/save/items_data.h"
#include "core/ui/ui_window.h"

namespace game {

/// The cell of one stack in the bag window.
class ItemBag : public Component {
 public:
  Event<const ItemsData&> onChoose;
  Event<const ItemsData&> onRemove;
  ItemsData itemsData;
  Ref<Image> icon;
  /// Marks the cell as selected.
  Ref<SceneObject> darkIcon;
  Ref<Label> valuetxt;
  bool ischoosing = false;

  /// Leaves the selection as it is.
  void SetupItem(const ItemsData& stack);
  /// A tap: selects the stack, or lets it go again.
  void ChooseItem();
};

/// Shows what the player carries, and throws selected stacks away.
class BagPanelWindow : public UIWindow {
 public:
  Ref<SceneObject> content;
  /// Builds an `ItemBag`.
  Template itemTemplate;
  /// One for each stack of the bag, in its order.
  std::vector<Ref<ItemBag>> itemBags;
  /// The selected stacks. The bag has one of each type.
  std::set<ItemType> itemsDatasChoosing;
  Ref<UIWindow> confirmWindow;
  Ref<Label> txtstorage;
  Ref<Slider> fillBar;
  /// Shown in place of the cells when there are none.
  Ref<SceneObject> emptyNote;

  void SetupBag();
  void OnChoose(const ItemsData& stack) { itemsDatasChoosing.insert(stack.type); }
  void OnRemove(const ItemsData& stack) { itemsDatasChoosing.erase(stack.type); }
  void ShowConfirmWindow() { confirmWindow->Object().SetActive(true); }
  /// The confirmation closes itself.
  void CloseConfirmWindow() {}
  /// Empties the selected stacks, which stay selected. It does not save.
  void DeleteItems();
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override;
  void AddCell(ItemType type);
};

}  // namespace game
