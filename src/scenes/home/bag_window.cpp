/*
 * Builds the bag window: a bar for how full it is, a scrolling grid of items, a hint, and a button
 * to discard what was chosen. That button does not delete anything itself but calls
 * ShowConfirmWindow; DeleteItems is wired to the button of a second window, which is built along
 * with the bag and kept hidden. The items' cells come from BuildCell, which the bag holds as its
 * template.
 */
#include "combat/bag/bag_panel_window.h"
#include "scenes/home/home_windows.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr Vec2 kCellSize{176, 176};

const Placement kButtonPlace = Placement::At(anchor::kBottom, {0, 65}, {440, 130});

void BuildCell(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::Centred(kCellSize));
  object.Add<Image>("Ui/slot");
  auto& cell = object.Add<ItemBag>();
  cell.icon = AddIcon(object, "icon", Placement::Centred({120, 120}, {0, 10}));

  // The mark of a chosen item is added after the icon, so it is moved to the front of the children
  // to lie beneath the icon and the amount. The bin is its child and appears with it.
  SceneObject& mark =
      AddImage(object, "selected", Placement::Stretched(), "Ui/tier_back_4").Object();
  mark.SetSiblingIndex(0);
  // A new cell starts as not chosen.
  mark.SetActive(false);
  AddIcon(mark, "bin", Placement::At(anchor::kBottomLeft, {38, 40}, {52, 52}), "Ui/icon_trash");
  cell.darkIcon = mark;

  cell.valuetxt = AddLabel(object, "amount", Placement::AlongBottom(56, {14, 0, 14, 6}),
                           theme::Aligned(theme::Sized(theme::kInked, 42), anchor::kRight));
  OnClick(MakeButton(object), cell, &ItemBag::ChooseItem);
}

void AddFill(BagPanelWindow& bag, SceneObject& content) {
  bag.fillBar = AddBar(content, "fill", Placement::AlongTop(64, {70, 14, 0, 0}), "Ui/bar_gold");
  bag.txtstorage = AddLabel(bag.fillBar->Object(), "label", Placement::Stretched(),
                            theme::Sized(theme::kInked, 40));
  // Added after the bar, to lie over its left end: the bar starts at 70 and the icon reaches to
  // 108, so they overlap by 38 units.
  AddIcon(content, "bag", Placement::Docked(anchor::kTopLeft, {0, 8}, {108, 108}), "Ui/icon_bag");
}

void AddCells(BagPanelWindow& bag, SceneObject& content) {
  // The negative margins let the well reach 12 units past the content on both sides. The 210 below
  // leave room for the button, which ends at 130, and for the hint, which takes 142 to 198.
  SceneObject& well =
      AddImage(content, "cells", Placement::Stretched({-12, 116, -12, 210}), "Ui/row").Object();
  ScrollView& grid =
      AddScrollGrid(well, "view", Placement::Stretched(Margins::All(theme::kGap - 2)), kCellSize);
  grid.Content().Get<GridLayout>().alignment = anchor::kTopLeft;
  bag.content = grid.Content();
  bag.itemTemplate = BuildCell;
  bag.emptyNote = AddLabel(well, "empty", Placement::Stretched(),
                           theme::Tinted(theme::kHeading, theme::kBrown), "UI_bag_empty")
                      .Object();
}

void AddConfirmation(BagPanelWindow& bag) {
  // A child of the bag's own object, so it belongs to the same window and lasts as long. The bag
  // keeps a reference to this single instance, which is why it is marked justHide.
  SceneObject& object = AddRect(bag.Object(), "confirmation");
  auto& confirmation = object.Add<UIWindow>();
  confirmation.justHide = true;
  SceneObject& content = AddWindowFrame(confirmation, "UI_bag_confirm_title", 470).content;
  AddIcon(content, "bin", Placement::AlongTop(160), "Ui/icon_trash");
  AddLabel(content, "text", Placement::AlongTop(140, {.top = 176}), theme::kHeading,
           "UI_bag_confirm");
  OnClick(AddButton(content, "confirm", kButtonPlace, ButtonColor::Green, "UI_bag_discard"), bag,
          &BagPanelWindow::DeleteItems);
  // Switched off once its contents are complete, so it stays out of sight when the bag opens.
  object.SetActive(false);
  bag.confirmWindow = confirmation;
}

}  // namespace

void BuildBagWindow(SceneObject& object) {
  auto& bag = object.Add<BagPanelWindow>();
  SceneObject& content = AddWindowFrame(bag, "UI_bag_title", 1150).content;
  AddFill(bag, content);
  AddCells(bag, content);
  AddLabel(content, "hint", Placement::AlongBottom(56, {.bottom = 142}), theme::kNote,
           "UI_bag_hint");
  OnClick(AddButton(content, "discard", kButtonPlace, ButtonColor::Blue, "UI_bag_discard"), bag,
          &BagPanelWindow::ShowConfirmWindow);
  AddConfirmation(bag);
}

}  // namespace game
