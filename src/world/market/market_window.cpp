/*
 * Lists the bag's stacks as rows and sells from them through Market::Buy. A row keeps only its
 * item type and asks the bag for the count each time, so quantity, price and total follow what is
 * held now. After a sale the row moves its slider, refreshes its labels and destroys itself once
 * the bag has none left. The totals, the sale of everything and the tutorial's hand go through
 * Rows().
 */
#include "world/market/market_window.h"

#include "ads/max_ads_controller.h"
#include "core/audio/audio_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/sprite_controller.h"
#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "world/market/market.h"
#include "world/market/market_prices.h"

namespace game {
namespace {

constexpr const char* kSaleSound = "Sell Item";
constexpr float kHandDelay = 2;

}  // namespace

double SellItem::ItemPrice(ItemType type) {
  const auto& prices = Content<MarketPrices>();
  return prices.Of(type, prices.window);
}

void SellItem::Init(const ItemsData& stack) {
  type_ = stack.type;
  LoadIcon(*iconItem, NameOf(type_));
  slider->SetValue(1);
  CaculateValueChange();
}

bool SellItem::IsSingleItem() const {
  // Up to one item's share of the stack counts as one item: with 4 held, any value up to 0.25. The
  // floor of 1 keeps an empty bag from dividing by zero.
  return slider->Value() <= 1 / static_cast<float>(std::max(Bag().Count(type_), 1));
}

int SellItem::Quantity() const {
  const int held = std::max(Bag().Count(type_), 0);
  // Truncated, so 10 held at 0.37 sells 3. The cap below turns the single item into 0 when none is
  // held.
  const int chosen = IsSingleItem() ? 1 : Truncate(slider->Value() * static_cast<float>(held));
  return std::min(chosen, held);
}

double SellItem::GetPrice() const { return ItemPrice(type_) * Quantity(); }

double SellItem::GetPriceAll() const { return ItemPrice(type_) * Bag().Count(type_); }

void SellItem::CaculateValueChange() {
  const double price = IsSingleItem() ? GetPrice() : std::trunc(GetPrice());
  txtValue->SetText(std::to_string(Quantity()));
  txtPrice->SetText(fmt::format("{} {}", IconTag("Coin"), price));
}

void SellItem::SellBtn() {
  PlaySound(kSaleSound);
  Sell(Quantity(), fmt::format("sell {}", NameOf(type_)), 1);
}

void SellItem::SellAll() { Sell(Bag().Count(type_), "sell all", 0); }

void SellItem::Sell(int quantity, std::string_view reason, float nextShare) {
  // With nothing to sell the rest still runs, so a row whose items went elsewhere is removed.
  if (quantity > 0) Market::Buy(type_, quantity, ItemPrice(type_), reason);
  slider->SetValue(nextShare);
  CaculateValueChange();
  if (Bag().Count(type_) < 1) Object().Destroy();
}

void MarketWindow::SetupPanel(Market& opener) {
  market = opener;
  for (const ItemsData& stack : Bag().listItems) {
    if (stack.value <= 0) continue;
    SceneObject& row = content->Instantiate(std::string(NameOf(stack.type)), sellItemTemplate);
    row.Get<SellItem>().Init(stack);
  }
  closeBtn->onClick.AddListener(*this, [] { OfferInterstitial("close_market_ad"); });
  UpdateBtn();
}

std::vector<SellItem*> MarketWindow::Rows() const {
  std::vector<SellItem*> rows = content->FindAll<SellItem>();
  // A destroyed row can still be found under the list, and must not count towards the total.
  std::erase_if(rows, [](const SellItem* row) { return row->Object().IsDoomed(); });
  return rows;
}

void MarketWindow::SellAll() {
  PlaySound(kSaleSound);
  for (SellItem* row : Rows()) row->SellAll();
}

void MarketWindow::UpdateBtn() {
  double total = 0;
  for (const SellItem* row : Rows()) total += row->GetPriceAll();
  txtTotal->SetParameter("price", fmt::format("{}", total));
  sellAllBtn->SetActive(total > 0);
  emptyNote->SetActive(total <= 0);
}

void MarketTutorial::OnEnable() {
  DelayedCall(*this, kHandDelay, [this] { Point(); }, Clock::Real);
}

void MarketTutorial::Point() {
  const std::vector<SellItem*> rows = Object().Get<MarketWindow>().Rows();
  // The flag is cleared only when there is a row to point at, so an empty window leaves the hint
  // for another opening.
  if (!Saved().isFirstTimeShowMarket || rows.empty()) return;
  Saved().isFirstTimeShowMarket = false;
  // On the button it scrolls with the list and goes with the row.
  tutHand->SetParent(rows.front()->sellBtn->Object());
  tutHand->SetActive(true);
}

}  // namespace game
