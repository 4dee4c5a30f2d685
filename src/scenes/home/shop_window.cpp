/*
 * Builds the shop's screen: a framed window with an awning, two tabs with a page each, and a
 * refresh bar that hangs on the root object beside the window. The builders fill the fields of
 * ShopPanel, ShopDaily and DailyShopState as they go, and return what a later step has to link.
 * Control comes back through clicks, which call ShopPanel and ShopDaily, and through the events
 * that ShopDaily raises for the offers.
 */
#include "ads/buttons/button_ads_gem.h"
#include "home/offers/banner_shift.h"
#include "home/shop/daily_shop_state.h"
#include "home/shop/gem_prompts.h"
#include "home/shop/item_daily_shop.h"
#include "home/shop/shop_daily.h"
#include "home/shop/shop_panel.h"
#include "scenes/ads/advert_buttons.h"
#include "scenes/home/backpack_offer.h"
#include "scenes/home/home_windows.h"
#include "scenes/home/offer_slot.h"
#include "scenes/hud/counters.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr float kContentHeight = 1180;
/// The window stands this far above the middle, which leaves room for the bar and a banner.
constexpr float kWindowLift = 60;
constexpr float kTabsTop = 52;
constexpr float kTabHeight = 120;
constexpr float kFreeGemsHeight = 200;
constexpr Vec2 kOfferSize{254, 374};
constexpr float kOfferGap = 18;
constexpr float kBarHeight = 256;
/// The lower corners of the bar's background lie this far below the screen.
constexpr float kBarSunk = 100;
constexpr Vec2 kRefreshSize{420, 130};

void AddAwning(SceneObject& window) {
  const Placement top = Placement::At(anchor::kTop, {0, -70}, {984, 152});
  SceneObject& awning = AddImage(window, "awning", top, "Shop/awning").Object();
  // The awning was added last; moving it to the title's index puts it just before the title, so
  // the title is drawn over it.
  awning.SetSiblingIndex(window.Child("title").SiblingIndex());
}

/// `side` is -1 for the left tab and 1 for the right.
Button& AddTab(ShopPanel& shop, SceneObject& content, std::string name, float side,
               const std::string& term) {
  // Each tab is half the content's width less 8 and is pushed to its outer edge, which leaves a
  // gap of 16 in the middle. Its centre lies at -52 - 60 = -112.
  const Vec2 size{kContentWidth / 2 - 8, kTabHeight};
  const Vec2 offset{side * (kContentWidth - size.x) / 2, -kTabsTop - kTabHeight / 2};
  SceneObject& tab = AddRect(content, std::move(name), Placement::At(anchor::kTop, offset, size));

  // Both faces fill the whole tab and carry their own label, so either of them can stand for the
  // tab alone.
  auto& category = tab.Add<CategoryShop>();
  const Placement face = Placement::Stretched({20, 10, 20, 22});
  category.imgSelect = AddImage(tab, "on", Placement::Stretched(), "Ui/button_blue");
  AddLabel(category.imgSelect->Object(), "label", face, theme::kInked, term);
  category.imgDeselect = AddImage(tab, "off", Placement::Stretched(), "Ui/button_paper");
  AddLabel(category.imgDeselect->Object(), "label", face,
           theme::Tinted(theme::kHeading, theme::kBrown), term);
  // The order of the AddTab calls decides the order here: store first, market second, the same as
  // in the panel's stateMachine.
  shop.categoryShops.emplace_back(category);
  return MakeButton(tab);
}

SceneObject& AddTabContent(SceneObject& content, std::string name) {
  // 52 + 120 + 18 = 190, so a page starts one gap below the tabs. Both pages take up this same
  // area.
  const Margins belowTabs{.top = kTabsTop + kTabHeight + kOfferGap};
  return AddRect(content, std::move(name), Placement::Stretched(belowTabs));
}

void AddFreeGems(SceneObject& store) {
  SceneObject& card =
      AddImage(store, "free_gems", Placement::AlongTop(kFreeGemsHeight), "Ui/tier_back_2").Object();
  AddRays(card, Placement::At(anchor::kLeft, {108, 0}, {200, 200}));
  AddIcon(card, "picture", Placement::At(anchor::kLeft, {108, 4}, {182, 160}), "Shop/gems_2");
  AddLabel(card, "name", Placement::At(anchor::kLeft, {340, 36}, {264, 60}),
           theme::Sized(theme::kInked, 42), "UI_shop_free_gems");
  // The text reads ButtonAdsGem::kGems, so it follows that constant when it changes.
  AddLabel(card, "amount", Placement::At(anchor::kLeft, {340, -32}, {264, 76}),
           theme::Sized(theme::kInked, 60))
      .SetText(fmt::format("+{} <icon=Prop/Gem>", ButtonAdsGem::kGems));
  AddFreeGemButton(card, "claim", Placement::At(anchor::kRight, {-168, -2}, {288, 130}));
}

DailyShopState& AddOffers(SceneObject& store) {
  const Margins belowGems{.top = kFreeGemsHeight + kOfferGap};
  SceneObject& grid = AddRect(store, "offers", Placement::Stretched(belowGems));
  grid.Add<GridLayout>(kOfferSize, Vec2(kOfferGap));
  auto& offers = grid.Add<DailyShopState>();
  for (std::size_t i = 0; i < DailyShopState::kDrawSize; ++i) {
    offers.itemDailyShops.emplace_back(AddOfferSlot(grid, fmt::format("offer_{}", i + 1)));
  }
  return offers;
}

// Divides a row of 700: the label ends at 380, the clock covers 396 to 456 around its centre at
// 426, and the time starts at 466.
SceneObject& AddCountdown(ShopDaily& period) {
  const Placement place = Placement::At(anchor::kBottom, {0, 196}, {700, 64});
  SceneObject& row = AddRect(period.Object(), "countdown", place);
  AddLabel(row, "label", Placement::Docked(anchor::kLeft, {0, 0}, {380, 64}),
           theme::Aligned(theme::kBody, anchor::kRight), "UI_shop_new_offers");
  AddIcon(row, "clock", Placement::At(anchor::kLeft, {426, 0}, {60, 60}), "Ui/icon_clock");
  period.txtTime = AddLabel(row, "time", Placement::Docked(anchor::kRight, {0, 0}, {234, 64}),
                            theme::Aligned(theme::kHeading, anchor::kLeft));
  return row;
}

// `side` is -1 for the left button and 1 for the right. Half a width plus half a gap from the
// middle leaves exactly theme::kGap between them. They reach from 25 to 155 above the bottom, just
// under the countdown, which starts at 164.
Placement RefreshPlace(float side) {
  const float x = side * (kRefreshSize.x + theme::kGap) / 2;
  return Placement::At(anchor::kBottom, {x, 90}, kRefreshSize);
}

Button& AddPaidRefresh(ShopDaily& period) {
  PriceButton& price = AddPriceButton(period.Object(), "refresh_gems", RefreshPlace(-1), "Gem");
  // The price keeps to the right part of the 420 units, from 250 to 396, and leaves the left to
  // the caption.
  price.label->Frame().Place(Placement::Stretched({250, 10, 24, 22}));
  AddLabel(price.Object(), "caption", Placement::Stretched({30, 10, 160, 22}), theme::kInked,
           "UI_shop_refresh");
  period.txtGem = price;
  period.buttonUseGem = price.Object().Add<ButtonUseGem>();
  return OnClick(*price.button, period, &ShopDaily::BtnResetGem);
}

/// The counter along the bottom of the screen, with the countdown and the two ways to refresh.
SceneObject& AddRefreshBar(SceneObject& root, DailyShopState& offers) {
  SceneObject& bar = AddRect(root, "bar", Placement::AlongBottom(kBarHeight));
  auto& period = bar.Add<ShopDaily>();
  // ShopDaily raises the events and the offers on the store page answer them, so the offers have
  // to exist before the bar does.
  period.setupEvent.AddListener(offers, [&offers] { offers.SetupDailyShop(); });
  period.resetEvent.AddListener(offers, [&offers] { offers.ResetDaily(); });

  // 256 + 100 + 10 = 366 high: the background spans from 100 below the screen's edge to 10 above
  // the bar.
  const Placement back =
      Placement::Docked(anchor::kBottom, {0, -kBarSunk}, {1000, kBarHeight + kBarSunk + 10});
  auto& shift = bar.Add<AdjustShopBottomForBannerAds>();
  // The background comes before the countdown and the buttons, so that they are drawn over it.
  shift.bgBottom = AddImage(bar, "background", back, "Ui/window").Frame();
  shift.bgBottomRise = kBarSunk + BannerShift::kLift;
  shift.countdownbar = AddCountdown(period);
  shift.btn1 = AddPaidRefresh(period).Object();
  Button& advert = AddAdvertButton(bar, "refresh_advert", RefreshPlace(1), "UI_shop_refresh");
  shift.btn2 = OnClick(advert, period, &ShopDaily::BtnResetAds).Object();
  return bar;
}

}  // namespace

void BuildShopWindow(SceneObject& object) {
  auto& shop = object.Add<ShopPanel>();
  const auto [content, title] = AddWindowFrame(shop, "UI_Shop_Store", kContentHeight);
  shop.txttitle = title;
  shop.window->SetLocalPosition({0, kWindowLift});
  AddAwning(*shop.window);

  // The counters hang on the root and not on the window, so they keep to the screen's corner
  // whatever the window's lift.
  const Counters counters = AddCounters(object);
  shop.txtcoin = counters.coins.amount;
  shop.txtgem = counters.gems.amount;
  shop.txtTicket = counters.tickets.amount;

  Button& storeTab = AddTab(shop, content, "store_tab", -1, "UI_Shop_Store");
  shop.iconRedShop = AddRedDot(OnClick(storeTab, shop, &ShopPanel::StoreBtn).Object());
  OnClick(AddTab(shop, content, "market_tab", 1, "UI_Shop_Market"), shop, &ShopPanel::PackBtn);

  SceneObject& store = AddTabContent(content, "store");
  AddFreeGems(store);
  SceneObject& bar = AddRefreshBar(object, AddOffers(store));
  SceneObject& market = AddTabContent(content, "market");
  AddBackpackShelf(market);
  // The bar is no child of the store page, so it has to be listed with it to belong to the same
  // tab.
  shop.stateMachine = {{store, bar}, {market}};
  // Picks a tab at once, because both pages were built over each other. It needs the tabs and the
  // states above to be filled in.
  shop.StoreBtn();
}

}  // namespace game
