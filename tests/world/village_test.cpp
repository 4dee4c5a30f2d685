/*
 * Plays the village from a prepared save and checks prices, sales, hand-overs and upgrades by what
 * ends up in the saved data and on screen. A test hands Start a list of short commands, some with
 * a raw piece of save JSON, and then drives the scene through the finger, as a player would, or by
 * calling a building's or row's method directly. Calls with no step or wait between them fall in
 * the same frame, which is how payments are made to overlap. A window's rows can be looked up once
 * UpgradeBtn has opened the window, so that call comes first.
 */
#include "core/flow/game_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/animation/animator.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "player/player_controller.h"
#include "player/props/item_prop.h"
#include "player/resources/mineral.h"
#include "playtest/sight.h"
#include "support/game_test.h"
#include "world/fields/building_resource.h"
#include "world/main_house/main_house_window.h"
#include "world/market/market.h"
#include "world/market/market_window.h"
#include "world/mission_house/mission_house.h"
#include "world/ship/ship.h"
#include "world/storage/storage_house.h"
#include "world/upgrades/building_upgrade_panel.h"

namespace game {
namespace {

using playtest::FindObject;
using VillageTest = GameTest;

// Needs the window that lists the row to be open already, since the object found is used at once.
// The returned reference dies with that window.
UpgradeItem& Row(std::string_view kind) { return FindObject(kind)->Get<UpgradeItem>(); }

TEST_F(VillageTest, TheSliderSellsAtLeastOneItemAndNeverMoreThanTheStack) {
  Start({"quest q_b_storage", "built market", "coins 0", "item Wood 10"});
  World().market->UpgradeBtn();
  auto& row = FindObject("MarketWindow/Wood")->Get<SellItem>();
  // Ten wood sell for 5.0, so one is worth 0.5. A share of 0 and one of 0.15, which is 1.5 items,
  // both come out at a single item, and 0.7 gives seven items for 3.5.
  for (const auto& [share, price] : {std::pair{0.f, 0.5}, {0.15f, 0.5}, {0.7f, 3.5}, {1.f, 5.0}}) {
    row.slider->SetValue(share);
    EXPECT_EQ(row.GetPrice(), price) << share;
  }

  // The row is still there until the end of the frame.
  row.SellBtn();
  // The loop left the slider at 1, so the first press already sold the ten wood for 5. This press
  // and SellAll reach a row whose stack is gone and must add nothing.
  row.SellBtn();
  row.SellAll();
  EXPECT_EQ(Data().Coin(), 5);
}

TEST_F(VillageTest, OnlySoldWoodCountsForTheCoinQuest) {
  Start({"quest q_c_coin_20", "built market", "item Rock 9", "item Wood 7"});
  finger.WalkTo(FindObject("market/door")->Position());
  // An empty bag means that the rock has been sold as well. Those nine must leave the quest's
  // count at 7, not 16.
  session.WaitUntil([] { return Bag().GetCurrentValue() == 0; }, "the sale");
  EXPECT_EQ(SavedPlayer().FindQuest("q_c_coin_20")->countRequires[0], 7);
}

TEST_F(VillageTest, TheSwordIsHandedOverOnceHoweverManyPaymentsRun) {
  Start({"quest q_cr_sword", "land land_rocks", "built mission_house", "coins 1000"});
  auto& forge = World().missionHouse->Object().Get<MissionHouse>();
  ASSERT_TRUE(forge.isWorking);
  const std::size_t pieces = SavedPlayer().equipmentInBag.size();
  // Set by hand, because no finger walks the player to the forge here.
  forge.isPlayerEnter = true;
  // No frame passes between the calls, so three payments run side by side. One sword takes 300
  // coins, 1000 to 700; three paid in full would leave 100.
  for (int i = 0; i < 3; ++i) forge.OnGive(PlayerController::Instance());
  session.Wait(4);

  EXPECT_EQ(Data().Coin(), 700);
  // Stops here on a wrong count, because back() below needs a piece to be there.
  ASSERT_EQ(SavedPlayer().equipmentInBag.size(), pieces + 1);
  EXPECT_EQ(SavedPlayer().equipmentInBag.back()->id, "wp1");
  EXPECT_TRUE(Saved().showBtnEquipment);
  EXPECT_TRUE(FindObject("TutPanelEquipment"));
}

TEST_F(VillageTest, TheForgesCoinsAreSeenFlyingUpToItsBoard) {
  Start({"quest q_cr_pickaxe", "land land_rocks", "built mission_house", "coins 130"});
  auto& forge = World().missionHouse->Object().Get<MissionHouse>();
  finger.WalkTo(FindObject("mission_house/build_zone")->Position());
  // Taken once, before the payment is watched, so that the distances below share a fixed starting
  // point.
  const Vec2 hands = PlayerController::Instance().spawnPos->Position();
  float farthest = 0;
  int coins = 0;
  for (int frame = 0; frame < 120; ++frame) {
    session.Step();
    for (const ItemProp* prop : PropContainer().FindAll<ItemProp>()) {
      // An inactive prop is not on screen, so it must not count as seen.
      if (!prop->Object().IsActive()) continue;
      // Counts sightings, not separate coins: one prop in flight for 30 frames adds 30.
      ++coins;
      farthest = std::max(farthest, Distance(prop->Position(), hands));
    }
  }
  EXPECT_LT(Data().Coin(), 130);
  EXPECT_GT(coins, 0);
  const Vec2 board = forge.txtCoinLeft->Object().Position();
  // At least one prop has to get four fifths of the way from the hands to the board. Positions are
  // sampled once a frame, so the very end of a flight may fall between two samples.
  EXPECT_GT(farthest, 0.8f * Distance(board, hands));
}

TEST_F(VillageTest, UpgradePricesRiseEvenlyUpToTheTopPrice) {
  Start({"quest q_b_storage", "built main_house"});
  World().mainHouse->UpgradeBtn();
  UpgradeItem& row = Row("UpgradeBag");
  // Setting the costs here makes the expected numbers independent of what the row was built with.
  row.baseCost = 150;
  row.costPerLevel = 100;
  // Below maxcostLv the price is baseCost + level * costPerLevel, so level 4 costs 150 + 4 * 100 =
  // 550. On reaching maxcostLv it jumps to 50000 instead of 650. Level 0 keeps the base price even
  // when maxcostLv is 0, so the top price starts at level 1 there.
  const std::tuple<int, int, int> cases[] = {
      {5, 0, 150}, {5, 4, 550}, {5, 5, 50000}, {0, 0, 150}, {0, 1, 50000}};
  for (const auto& [maxcostLv, level, price] : cases) {
    row.maxcostLv = maxcostLv;
    row.level = level;
    EXPECT_EQ(row.GetPrice(), price) << maxcostLv << ", " << level;
  }
}

TEST_F(VillageTest, EachRowRaisesItsOwnSubjectByWhatItPromises) {
  Start({"quest q_b_storage", "coins 100000", "tool axe", "tool pickaxe", "tool scythe",
         "tool shovel", "built main_house", "built storage_house", "built sawmill",
         "built stone_mine", "built iron_mine", "built gold_mine", "built plank_factory",
         "built stone_workshop", "built bread_factory", "built weaving_factory",
         "built iron_factory", "built gold_factory"});
  WorldController& world = World();
  PlayerData& player = SavedPlayer();
  // Pairs a row with a function and not a number, because the value has to be read anew after an
  // upgrade. The two worker rows have their formulas written out: at level 3 they give 1 + 0.1 * 3
  // = 1.3 and 25 + 15 * 3 = 70.
  const std::pair<const char*, std::function<double()>> stats[] = {
      {"UpgradeAxe", [&] { return player.axe.GetDamage(); }},
      {"UpgradePickaxe", [&] { return player.pickaxe.GetDamage(); }},
      {"UpgradeScythe", [&] { return player.scythe.GetDamage(); }},
      {"UpgradeShovel", [&] { return player.shovel.GetDamage(); }},
      {"UpgradeBag", [] { return Bag().GetMaxStorage(); }},
      {"UpgradeAITool", [] { return 1 + 0.1 * Saved().aIWorkerStat.levelTool; }},
      {"UpgradeAIBag", [] { return 25 + 15 * Saved().aIWorkerStat.levelBag; }},
      {"UpgradeStorageHouse", [&] { return world.storageHouse->GetMaxStorage(); }},
      {"UpgradeSawmill", [&] { return world.sawmill->GetMaxGenerate(); }},
      {"UpgradeStoneMine", [&] { return world.stoneMine->GetMaxGenerate(); }},
      {"UpgradeIronMine", [&] { return world.ironMine->GetMaxGenerate(); }},
      {"UpgradeGoldMine", [&] { return world.goldMine->GetMaxGenerate(); }},
      {"UpgradePlankHouse", [&] { return world.plankFactory->GetMaxValue(); }},
      {"UpgradeStoneWorkshop", [&] { return world.stoneWorkshop->GetMaxValue(); }},
      {"UpgradeBreadFactory", [&] { return world.breadFactory->GetMaxValue(); }},
      {"UpgradeWeavingFactory", [&] { return world.weavingFactory->GetMaxValue(); }},
      {"UpgradeIronFactory", [&] { return world.ironFactory->GetMaxValue(); }},
      {"UpgradeGoldFactory", [&] { return world.goldFactory->GetMaxValue(); }},
  };
  world.mainHouse->UpgradeBtn();
  for (const auto& [kind, stat] : stats) {
    UpgradeItem& row = Row(kind);
    for (int level = 0; level <= 3; ++level) {
      // Compared before the click, so level 0 checks the starting value and level 3 the result of
      // the third click. The tolerance absorbs rounding in values such as 1 + 0.1 * level.
      EXPECT_NEAR(stat(), row.GetStat(level), 1e-5) << kind << " at " << level;
      if (level < 3) row.OnClickUpgrade();
    }
  }
  // The clicks above must be enough to complete these; the test does nothing else for them.
  for (const char* quest : {"q_u_pickaxe_2", "q_u_sawmill_2", "q_u_storage_2", "q_u_workerTool_2",
                            "q_u_axe_4", "q_u_pickaxe_4", "q_u_storage_4"}) {
    EXPECT_TRUE(player.IsQuestComplete(quest)) << quest;
  }
}

TEST_F(VillageTest, ABuildingCostsTheSameInItsOwnWindowAsInTheMainHousesList) {
  Start({"quest q_b_storage", "built main_house", "built storage_house", "built sawmill",
         "built stone_mine", "built iron_mine", "built gold_mine", "built plank_factory",
         "built stone_workshop", "built bread_factory", "built weaving_factory",
         "built iron_factory", "built gold_factory"});
  WorldController& world = World();
  const std::pair<const char*, Ref<Building>> buildings[] = {
      {"UpgradeStorageHouse", world.storageHouse},
      {"UpgradeSawmill", world.sawmill},
      {"UpgradeStoneMine", world.stoneMine},
      {"UpgradeIronMine", world.ironMine},
      {"UpgradeGoldMine", world.goldMine},
      {"UpgradePlankHouse", world.plankFactory},
      {"UpgradeStoneWorkshop", world.stoneWorkshop},
      {"UpgradeBreadFactory", world.breadFactory},
      {"UpgradeWeavingFactory", world.weavingFactory},
      {"UpgradeIronFactory", world.ironFactory},
      {"UpgradeGoldFactory", world.goldFactory},
  };
  // Opened once and left open, so that Row can find the list's rows while the buildings' own
  // windows come and go.
  world.mainHouse->UpgradeBtn();
  for (const auto& [kind, building] : buildings) {
    building->UpgradeBtn();
    // The window just opened is the newest child of the container and therefore the last, after
    // the main house's.
    auto& window =
        PanelManager::Instance().panelContainer->Children().back()->Get<BuildingUpgradePanel>();
    UpgradeItem& row = Row(kind);
    for (const int level : {0, 1, 2, 10, 249, 250, 332, 333, 400}) {
      // The row and the building keep their levels separately, so both are set before the prices
      // are compared. No upgrade is bought and no frame passes, which means that GetPrice has to
      // work from the level as it stands now.
      building->buildingData->level = level;
      row.level = level;
      EXPECT_EQ(row.GetPrice(), window.GetPrice()) << kind << " at " << level;
    }
    window.Object().Destroy();
  }
}

TEST_F(VillageTest, TheUpgradeWindowsWriteTheLevelAsTheLanguageDoes) {
  Start({"quest q_b_storage", "built main_house", "built sawmill 2", "tool axe 1"});
  // The number shown is one above the number given to Start: axe 1 reads as level 2, sawmill 2 as
  // level 3.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"English", "Axe Lv2", "Lv3"}, {"Spanish", "Hacha Nv.2", "Nv.3"}};
  for (const auto& [language, row, level] : cases) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    // Opened after the language change, so that the window's texts are made in the new language.
    World().mainHouse->UpgradeBtn();
    session.Step();
    EXPECT_EQ(FindObject("UpgradeAxe/name")->Get<Label>().PlainText(), row);
    FindObject("MainHouseWindow")->Destroy();
    World().sawmill->UpgradeBtn();
    session.Step();
    EXPECT_EQ(FindObject("building/level")->Get<Label>().PlainText(), level);
    // Clears the sawmill's window and lets a frame end, as destroyed objects stay until then.
    // Otherwise the next round could find this round's labels.
    PanelManager::Instance().panelContainer->DestroyChildren();
    session.Step();
  }
}

TEST_F(VillageTest, AMainHouseUpgradeClearsAFullStorageHousesAlert) {
  Start({"quest q_b_storage", "coins 1000",
         R"({"playerStorage": {"buildings": [{"id": "storage_house", "isAppear": true,
             "itemsDatas": [{"type": "Wood", "value": 50}]}]}})",
         "built main_house"});
  const Label& capacity = *dynamic_cast<StorageHouse&>(*World().storageHouse).capacitytxt;
  const Animator& alert = capacity.Object().Get<Animator>();
  // The house starts full, and the alert must be running now, or finding it idle at the end would
  // prove nothing.
  ASSERT_EQ(alert.CurrentState(), "ScaleRed");
  World().mainHouse->UpgradeBtn();
  // Bought from the main house's list and not in the storehouse's own window, so the change has to
  // reach the storehouse's label. Capacity rises from 50 to 65 while the 50 wood stay.
  Row("UpgradeStorageHouse").OnClickUpgrade();
  session.Step();
  EXPECT_EQ(capacity.Text(), "50/65");
  EXPECT_EQ(alert.CurrentState(), "Idle");
}

TEST_F(VillageTest, AnUpgradeForGemsOutlastsItsWindow) {
  Start({"quest q_b_storage", "built main_house", "coins 0", "gems 100"});
  World().mainHouse->UpgradeBtn();
  // With no coins the click cannot pay, so it leads to the gem offer that is confirmed below.
  Row("UpgradeBag").OnClickUpgrade();
  // The row that asked is gone before the answer comes, so the confirmed purchase must not depend
  // on it.
  FindObject("MainHouseWindow")->Destroy();
  finger.Tap("PanelGemSuggest/confirm");
  EXPECT_EQ(Bag().level, 1);
}

TEST_F(VillageTest, DeliveriesThatOverlapFinishTheShipOnce) {
  Start({"quest q_b_ship_lv2", R"({"playerStorage": {"ships": [{"id": "ship", "level": 1}]}})"});
  Ship& ship = *World().ships.Find("ship");
  // The entry at index 1 is what a ship at level 1 asks for. The bag gets one item more than a row
  // needs, so a row of 20 would put in 21, and one full delivery leaves exactly 1.
  for (const ItemsData& row : ship.listRequireItems.list[1].list)
    Bag().AddItem(row.type, row.value + 1);
  ship.isPlayerEnter = true;
  // With one frame between the calls, a delivery starts while earlier ones may still be running.
  for (int i = 0; i < 5; ++i) {
    ship.CheckPlayerStop();
    session.Step();
  }
  session.Wait(10);

  // A second completion would show as level 3, and goods taken twice as a stack that is not 1.
  EXPECT_EQ(ship.shipData->level, 2);
  for (const ItemsData& stack : Bag().listItems) EXPECT_EQ(stack.value, 1);
}

TEST_F(VillageTest, ABareFieldOffersMoreForAnAdvertAndThenRests) {
  Start({"quest q_c_potato_20", "land land_farm", "built potato_field", "tickets 2"});
  auto& field = FindObject("potato_field")->Get<BuildingResource>();
  // Walks from crop to crop until the field is bare. At the top of a round some crop is still
  // standing, so the advert must not be on offer yet.
  for (const Ref<Mineral>& crop : field.listMineral) {
    EXPECT_FALSE(field.btnAds->IsActive());
    finger.WalkTo(crop->Position());
    // Those next to it may have been picked on the way.
    if (std::ranges::all_of(field.listMineral, &Mineral::isCounting)) break;
  }
  finger.WalkTo(field.Position());
  // Gives potatoes still on their way time to reach the bag; later arrivals would be mistaken for
  // the advert's.
  session.Wait(3);
  const int picked = Bag().Count(ItemType::Potato);
  finger.Tap("potato_field/advert");
  session.Wait(4);
  EXPECT_EQ(Bag().Count(ItemType::Potato), picked + field.adAmount);
  EXPECT_FALSE(field.btnAds->IsActive());

  // Calls the handler directly, since the button is hidden. The field is resting, so the second
  // ticket must stay: 2 at the start, 1 spent on the advert, 1 left.
  field.OnClickBtn();
  EXPECT_EQ(Data().Ticket(), 1);
  session.Wait(field.timeDelay);
  EXPECT_TRUE(field.canTake);
}

}  // namespace
}  // namespace game
