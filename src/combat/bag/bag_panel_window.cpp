/*
 * Shows each stack of the bag in a cell and lets the player select stacks to throw away. Taps
 * travel through the cell's events into the window's set of selected types, which DeleteItems
 * reads. Redrawing is driven by OnBagStorageChange: deleting alters the bag and sends that
 * message, and the window answers it with SetupBag while it is enabled.
 */
#include "combat/bag/bag_panel_window.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

void ItemBag::SetupItem(const ItemsData& stack) {
  itemsData = stack;
  LoadIcon(*icon, NameOf(stack.type));
  valuetxt->SetText(std::to_string(stack.value));
}

void ItemBag::ChooseItem() {
  // Flipped first, because both the mark and the choice of event follow the new state.
  ischoosing = !ischoosing;
  darkIcon->SetActive(ischoosing);
  (ischoosing ? onChoose : onRemove)(itemsData);
}

void BagPanelWindow::OnEnable() { Subscribe(*this, {KyrMessageType::OnBagStorageChange}); }

void BagPanelWindow::OnDisable() { Unsubscribe(*this); }

void BagPanelWindow::OnShow() {
  UIWindow::OnShow();
  SetupBag();
}

void BagPanelWindow::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnBagStorageChange) SetupBag();
}

void BagPanelWindow::SetupBag() {
  const BagData& bag = Bag();
  for (std::size_t i = 0; i < bag.listItems.size(); ++i) {
    const ItemsData& stack = bag.listItems[i];
    // Cells are added only at the end and not removed, so cell i keeps belonging to stack i. An
    // empty stack hides its cell and does not give up its place.
    if (i == itemBags.size()) AddCell(stack.type);
    itemBags[i]->Object().SetActive(stack.value > 0);
    if (stack.value > 0) itemBags[i]->SetupItem(stack);
  }

  const int carried = bag.GetCurrentValue();
  const int capacity = bag.GetMaxStorage();
  txtstorage->SetText(fmt::format("{}/{}", carried, capacity));
  // Converted to float before dividing: 30 of 120 gives 0.25, where integers would give 0. The
  // clamp holds the bar at full if more is carried than fits.
  fillBar->SetValue(Clamp01(static_cast<float>(carried) / static_cast<float>(capacity)));
  emptyNote->SetActive(carried <= 0);
}

void BagPanelWindow::AddCell(ItemType type) {
  auto& cell = content->Instantiate(std::string(NameOf(type)), itemTemplate).Get<ItemBag>();
  cell.onChoose.AddListener(*this, [this](const ItemsData& stack) { OnChoose(stack); });
  cell.onRemove.AddListener(*this, [this](const ItemsData& stack) { OnRemove(stack); });
  itemBags.emplace_back(cell);
}

void BagPanelWindow::DeleteItems() {
  for (ItemsData& stack : Bag().listItems) {
    if (itemsDatasChoosing.contains(stack.type)) stack.value = 0;
  }
  // Sent after the loop, so listeners see the bag with all the selected stacks emptied.
  Send(KyrMessageType::OnBagStorageChange);
  confirmWindow->Hide();
}

}  // namespace game
