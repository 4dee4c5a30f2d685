/*
 * Builds the market's sale window. The window sizes its list by the stacks now in the bag and
 * receives BuildSaleRow as the template for its rows, so no row is made here. Each row ties its
 * slider and sell button to its own SellItem, while the button below the list sells everything
 * through the window. A note for an empty market and a hidden guide hand complete it.
 */
#include "core/save/data_controller.h"
#include "scenes/quests/guide.h"
#include "scenes/theme/theme.h"
#include "scenes/village/village_templates.h"
#include "world/market/market_window.h"

namespace game {
namespace {

constexpr float kRowHeight = 200;
/// With more stacks than this the list scrolls, and shows half a row to say so.
constexpr float kMostRows = 4.5f;
/// From the right end of the button at which it points.
constexpr Vec2 kHandOffset{-76, -26};
// Keeps the window from shrinking to nothing when the bag is empty or nearly so.
constexpr float kFewestRows = 2;
constexpr Vec2 kSellAllSize{560, 130};

// The slider sits on a track 120 tall, of which the margins leave 40 for the visible bar. The
// handle, 84 tall and set 2 low, reaches 20 above the bar and 24 below it.
Slider& AddShareSlider(SceneObject& row) {
  SceneObject& track = AddRect(row, "share", Placement::AlongBottom(120, {220, 0, 310, 6}));
  SceneObject& bar =
      AddImage(track, "bar", Placement::Stretched({0, 40, 0, 40}), "Ui/bar_back").Object();
  Image& fill = AddImage(bar, "fill", Placement::Stretched(Margins::All(6)), "Ui/bar_gold");
  Image& handle = AddImage(bar, "handle", Placement::Centred({64, 84}, {0, -2}), "Ui/button_blue");
  auto& slider = track.Add<Slider>(fill, &handle.Object());
  slider.interactable = true;
  return slider;
}

// Turns a bare object into a row, placing it as well. It chooses no item and sets no text; the
// SellItem starts with its widgets and listeners alone.
void BuildSaleRow(SceneObject& object) {
  RectTransform::Of(object).Place(Placement::AlongTop(kRowHeight));
  object.Add<Image>("Ui/row");
  auto& row = object.Add<SellItem>();
  row.iconItem = AddIconSlot(object, "slot", Placement::Docked(anchor::kLeft, {26, 0}, {150, 150}));
  row.txtValue =
      AddLabel(object, "quantity", Placement::AlongTop(64, {220, 28, 310, 0}), theme::kHeading);
  row.slider = AddShareSlider(object);
  row.sellBtn = AddButton(object, "sell", Placement::Docked(anchor::kRight, {-24, 0}, {240, 130}),
                          ButtonColor::Green);
  // The price is written on the button itself, in the "label" child that AddButton makes.
  row.txtPrice = row.sellBtn->Object().Child("label").Get<Label>();
  // The listener drops the value it is passed, so OnValueChange has to take the share from
  // elsewhere, such as row.slider.
  row.slider->onValueChanged.AddListener(row, [&row](float) { row.OnValueChange(); });
  row.sellBtn->onClick.AddListener(row, [&row] { row.SellBtn(); });
}

// Stacks with a value of 0 may stay in the bag's list and are not counted. Three stacks give 3 ×
// 224 - 24 = 648, an empty bag counts as two rows and gives 424, and nine are cut to 4.5 and give
// 984.
float ListHeight() {
  const auto stacks = std::ranges::count_if(Bag().listItems,
                                            [](const ItemsData& stack) { return stack.value > 0; });
  const float rows = std::clamp(static_cast<float>(stacks), kFewestRows, kMostRows);
  return rows * (kRowHeight + theme::kGap) - theme::kGap;
}

}  // namespace

void BuildMarketWindow(SceneObject& object) {
  auto& window = object.Add<MarketWindow>();
  // Measured once, when the window is built; the frame and the list must share this one value to
  // fit together.
  const float listHeight = ListHeight();
  SceneObject& content =
      AddWindowFrame(window, "market_title", listHeight + theme::kGap + kSellAllSize.y).content;
  // Fills the content from the top down to listHeight, which leaves the gap and the 130 of the
  // button that were added to the frame's height.
  window.content = AddScrollList(content, "list", Placement::AlongTop(listHeight)).Content();
  window.sellItemTemplate = BuildSaleRow;
  window.emptyNote = AddLabel(content, "empty", Placement::Stretched(),
                              theme::Sized(theme::kNote, 44), "market_empty")
                         .Object();

  Button& sellAll =
      AddButton(content, "sell_all", Placement::Docked(anchor::kBottom, {0, 0}, kSellAllSize),
                ButtonColor::Green, "market_sell_all");
  sellAll.onClick.AddListener(window, [&window] { window.SellAll(); });
  window.sellAllBtn = sellAll.Object();
  // The label first shows the term given above; the window gets hold of it to write the total
  // there.
  window.txtTotal = sellAll.Object().Child("label").Get<Label>();
  SceneObject& hand = AddGuideHand(object, anchor::kRight, kHandOffset);
  hand.SetActive(false);
  object.Add<MarketTutorial>().tutHand = hand;
}

}  // namespace game
