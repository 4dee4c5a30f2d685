/*
 * Checks the pricing and choice of the daily offers, the countdown between them, and the prompts
 * that sell coins or a backpack for gems. Each window test starts from a given state of the save,
 * opens a window and compares the balances, the bag or the saved offers afterwards. Handlers are
 * called directly where two calls must fall within one frame.
 */
#include <map>

#include "core/ui/panel_manager.h"
#include "engine/ui/label.h"
#include "home/shop/backpack_pack_panel.h"
#include "home/shop/daily_shop_state.h"
#include "home/shop/gem_prompts.h"
#include "home/shop/item_daily_shop.h"
#include "home/shop/shop_daily.h"
#include "home/shop/shop_panel.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::FindObject;

using ShopTest = GameTest;

TEST_F(ShopTest, ADiscountedPriceIsRoundedUp) {
  struct Case {
    int price;
    int salePercent;
    int cost;
  };
  // 20 percent off 9 leaves 7.2 and costs 8, and 90 percent off leaves 0.9 and costs 1. For 15 at
  // 60 percent off the result is exactly 6, which a rounding error must not lift to 7.
  for (const Case& offer : {Case{9, 0, 9}, {9, 20, 8}, {9, 90, 1}, {15, 60, 6}}) {
    EXPECT_EQ(OfferCost({.price = offer.price, .salePercent = offer.salePercent}), offer.cost);
  }
}

TEST_F(ShopTest, TheDeeperADiscountTheRarer) {
  Start();
  std::map<int, int> counts;
  for (int i = 0; i < 10'000; ++i) {
    DailyShopResource offer;
    DailyShopState::SaleSetup(offer);
    ++counts[offer.salePercent];
  }
  for (const auto [percent, expected] : {std::pair{0, 4000}, {20, 3000}, {60, 2000}, {90, 1000}}) {
    // With 10,000 draws the standard deviation is at most about 49, so a margin of 150 is roughly
    // three of them.
    EXPECT_NEAR(counts[percent], expected, 150) << percent;
  }
}

TEST_F(ShopTest, OffersAreDistinctAndOnlyOfWhatTheWorldYieldsSoFar) {
  Start({"quest q_b_market"});
  ShopPanel::Open();
  std::set<std::pair<ItemType, int>> offers;
  for (const DailyShopResource& offer : Saved().listdailyshopData) {
    EXPECT_TRUE(offer.type == ItemType::Wood || offer.type == ItemType::Rock) << NameOf(offer.type);
    // `emplace` reports false for a pair already in the set. The same item in another amount
    // counts as a different offer.
    EXPECT_TRUE(offers.emplace(offer.type, offer.amount).second);
  }
  EXPECT_GE(offers.size(), 3u);
}

TEST_F(ShopTest, ASecondTapOnAClosingSlotBuysNothing) {
  Start({"quest q_b_market", "gems 100"});
  ShopPanel::Open();
  auto& slot = FindObject("offer_1/slot")->Get<ItemDailyShop>();
  slot.OnClickBtn();
  slot.OnClickBtn();
  const DailyShopResource& offer = Saved().listdailyshopData[0];
  EXPECT_EQ(Data().Gem(), 100 - OfferCost(offer));
  EXPECT_EQ(Bag().Count(offer.type), offer.amount);
}

TEST_F(ShopTest, TheCountdownEndsWithTheWindow) {
  Start({"quest q_b_market"});
  ShopPanel::Open();
  const DateTime start = ShopDaily::StartTime();
  finger.Tap("ShopPanel/close");
  session.Wait(1);
  session.Pause(2 * ShopDaily::kPeriod);
  session.Wait(3);
  EXPECT_EQ(ShopDaily::StartTime(), start);
}

TEST_F(ShopTest, MissingCoinsCostAGemForEveryFiftyBegun) {
  Start({"quest q_b_market"});
  for (const auto [coins, gems] : {std::pair{1.0, 1}, {50, 1}, {50.5, 2}, {100, 2}, {101, 3}}) {
    PanelGemSuggest::Open(coins, {});
    EXPECT_EQ(FindObject("PanelGemSuggest")->Get<PanelGemSuggest>().gemSucggest, gems) << coins;
  }
}

TEST_F(ShopTest, TheCoinsPromptCompletesItsPurchaseOnceAndSavesIt) {
  Start({"quest q_b_market", "coins 70", "gems 6"});
  // 101 missing coins cost three gems. The 70 coins at hand are spent too, and 6 - 3 leaves 3
  // gems. A second payment would be affordable, so a repeated charge would show as 0 gems and
  // level 2.
  PanelGemSuggest::Open(101, {Data(), [] { ++Bag().level; }});
  auto& prompt = FindObject("PanelGemSuggest")->Get<PanelGemSuggest>();
  prompt.OnclickBtn();
  prompt.OnclickBtn();
  session.Step();
  session.Kill();
  session.Start();
  EXPECT_EQ(Bag().level, 1);
  EXPECT_EQ(Data().Coin(), 0);
  EXPECT_EQ(Data().Gem(), 3);
}

TEST_F(ShopTest, WithTooFewGemsTheCoinsPromptTakesNothingAndLeadsToTheShop) {
  Start({"quest q_b_market", "coins 70", "gems 1"});
  PanelGemSuggest::Open(101, {Data(), [] { ADD_FAILURE() << "nothing has been paid"; }});
  finger.Tap("PanelGemSuggest/confirm");
  // The price is three gems and one is at hand, so two are lacking.
  EXPECT_EQ(FindObject("MoveToShopPanel")->Get<MoveToShopPanel>().lackValue, 2);
  finger.Tap("MoveToShopPanel/confirm");
  EXPECT_TRUE(PanelManager::Instance().shopPanel);
  EXPECT_EQ(Data().Coin(), 70);
  EXPECT_EQ(Data().Gem(), 1);
}

TEST_F(ShopTest, TheBackpackOfferChargesNothingWhenItHasNothingToGive) {
  Start({"quest q_b_market", "gems 100"});
  SavedPlayer().backpackDatas.clear();
  OpenWindow(&PanelManager::backpackPackPanel).Get<BackpackPackPanel>().OnUseGem();
  EXPECT_EQ(Data().Gem(), 100);
  EXPECT_FALSE(Saved().isBoughtBackpack);
}

}  // namespace
}  // namespace game
