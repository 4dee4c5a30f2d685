/*
 * Checks equipment from its definitions to the save: icons and skins, wearing, upgrading, prices,
 * sorting, damaged records and backpacks. Most tests start a session from a short piece of player
 * data, open the real window on a carried piece and press its buttons through method calls. The
 * outcome is read from the worn and carried lists of the saved player, which the windows change
 * directly. One test needs no session, as it checks the price lookup alone.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "combat/equipment/backpack_controller.h"
#include "combat/equipment/equipment_definitions.h"
#include "combat/equipment/info_equipment_panel.h"
#include "combat/equipment/inventory_panel.h"
#include "core/config/data_factory.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "core/visuals/sprite_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "player/player_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Pieces = std::vector<std::shared_ptr<EquipmentData>>;

std::vector<std::string> IdsOf(const Pieces& pieces) {
  std::vector<std::string> ids;
  for (const auto& piece : pieces) ids.push_back(piece->id);
  return ids;
}

class EquipmentTest : public GameTest {
 protected:
  void StartWith(std::string_view playerData) {
    // Doubled braces stand for single ones in the format, so the argument is the inside of the
    // playerData object: "equipmentInBag": [] becomes {"playerData": {"equipmentInBag": []}}.
    Start({"quest q_b_market", fmt::format(R"({{"playerData": {{{}}}}})", playerData)});
  }
  static InfoEquipmentPanel& OpenInfo(const std::shared_ptr<EquipmentData>& piece) {
    auto& panel = OpenWindow(&PanelManager::infoEquipmentPanel).Get<InfoEquipmentPanel>();
    panel.SetupPanel(piece);
    return panel;
  }
  InventoryPanel& OpenInventory() {
    auto& panel = OpenWindow(&PanelManager::inventoryPanel).Get<InventoryPanel>();
    session.Step(2);
    return panel;
  }
  // Both accessors return the live lists of the save, so positions in them shift as pieces are put
  // on or taken off.
  static Pieces& Worn() { return SavedPlayer().equipmentWear; }
  static Pieces& Carried() { return SavedPlayer().equipmentInBag; }
};

TEST_F(EquipmentTest, EveryPieceHasItsIconItsNameAndASkinOnTheHero) {
  StartWith("");
  const Skeleton& hero = *PlayerController::Instance().animNormal->skeleton;
  for (const EquipmentScriptableObj& definition : Content<EquipmentDefinitions>().pieces) {
    SCOPED_TRACE(definition.id);
    EXPECT_NE(Sprites::Find(IconName(definition.equipmentName)), nullptr);
    EXPECT_TRUE(Localization::HasTerm(definition.NameTerm()));
    SavedPlayer().AddNewEquipment(definition.id, 0, Tier::Common);
    // A new piece goes to the end of the bag, so back() is the one just added.
    OpenInfo(Carried().back()).Equip();
    // The slash makes the whole last part of the skin's name match, whatever group it is in, so
    // that a longer name with the same ending does not pass.
    EXPECT_TRUE(std::ranges::any_of(hero.Skins(), [&](const std::string& skin) {
      return skin.ends_with("/" + definition.name) && hero.HasSkin(skin);
    }));
  }
}

TEST_F(EquipmentTest, WearingSwapsTheSlotAndTwoWindowsCannotDuplicateAPiece) {
  StartWith(R"("equipmentWear": [{"id": "helmet1"}],
               "equipmentInBag": [{"id": "helmet2", "level": 11}, {"id": "wp1"}])");
  const float bareHp = SavedPlayer().GetUnequipHp();
  InfoEquipmentPanel& first = OpenInfo(Carried()[0]);
  // Both windows are opened on the same piece before either acts.
  InfoEquipmentPanel& second = OpenInfo(Carried()[0]);
  first.Equip();
  EXPECT_THAT(IdsOf(Worn()), ElementsAre("helmet2"));
  EXPECT_THAT(IdsOf(Carried()), ElementsAre("wp1", "helmet1"));
  // Level 11 is ten steps above level 1, so the helmet adds 60 + 10 * 12 + 18 = 198 to the bare
  // value.
  EXPECT_EQ(PlayerController::Instance().playerAttribute.hp, bareHp + 60 + 10 * 12 + 18);

  // The piece is worn by now, so the same button in the other window takes it off. It ends up in
  // the bag once.
  second.Equip();
  EXPECT_THAT(IdsOf(Worn()), ElementsAre());
  EXPECT_THAT(IdsOf(Carried()), ElementsAre("wp1", "helmet1", "helmet2"));
}

TEST_F(EquipmentTest, UpgradeMaxGoesAsFarAsCoinsBlueprintsAndTablesReach) {
  StartWith("");
  const std::vector<float>& prices = DataFactory::Instance().GetEquipmentCoinCost();
  const double twoSteps = prices[0] + prices[1];
  const struct {
    double coins;
    int blueprints;
    int level;
  } cases[] = {{twoSteps - 0.5, 99, 1},
               {twoSteps, 99, 2},
               {1e9, 1, 1},
               {1e9, 0, 0},
               {1e9, 99999, static_cast<int>(prices.size())}};
  for (const auto& given : cases) {
    Data().SetCoin(given.coins);
    SavedPlayer().blueprintDatas = {{BlueprintType::BlueprintWeaponSword, given.blueprints}};
    // Each case gets a new sword at level 0, so earlier upgrades do not count.
    SavedPlayer().AddNewEquipment("wp1", 0, Tier::Common);
    OpenInfo(Carried().back()).UpgradeMax();
    EXPECT_EQ(Carried().back()->level, given.level);
    EXPECT_GE(Data().Coin(), 0);
    EXPECT_GE(SavedPlayer().blueprintDatas[0].value, 0);
  }
}

TEST_F(EquipmentTest, AMetCostShowsItsPriceAndAShortOneWhatIsHeldInRed) {
  StartWith("");
  SavedPlayer().AddNewEquipment("wp1", 0, Tier::Common);
  const EquipmentScriptableObj& sword = *Carried().back()->GetScriptableObjEquipment();
  const double coins = sword.GetPrice(0);
  const double blueprints = sword.GetPriceBlueprint(0);
  const struct {
    double held;
    std::string coinText;
    std::string blueprintText;
  } cases[] = {
      {0, fmt::format("0/{}", coins), fmt::format("0/{}", blueprints)},
      {coins + 1205, fmt::format("{}", coins), fmt::format("{}", blueprints)},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.held);
    Data().SetCoin(given.held);
    SavedPlayer().blueprintDatas = {
        {BlueprintType::BlueprintWeaponSword, static_cast<int>(given.held)}};
    const InfoEquipmentPanel& panel = OpenInfo(Carried().back());
    EXPECT_EQ(panel.cointxt->PlainText(), given.coinText);
    EXPECT_EQ(panel.ticketxt->PlainText(), given.blueprintText);
    // The colour is part of the label's markup, which PlainText leaves out, so the raw text has to
    // be searched.
    EXPECT_EQ(panel.cointxt->Text().find("#c8463f") != std::string::npos, given.held < coins);
  }
}

TEST(UpgradeCostTest, APriceStaysInsideItsTableAndAnEmptyTableCannotBePaid) {
  const std::vector<float> table{100, 200, 300};
  EXPECT_EQ(UpgradeCostAt(table, 0), 100);
  EXPECT_EQ(UpgradeCostAt(table, 2), 300);
  // A level beyond the table uses its last price and a negative one its first. An empty table
  // costs infinity, which no balance can reach.
  EXPECT_EQ(UpgradeCostAt(table, 50), 300);
  EXPECT_EQ(UpgradeCostAt(table, -3), 100);
  EXPECT_TRUE(std::isinf(UpgradeCostAt({}, 0)));
}

TEST_F(EquipmentTest, DamagedRecordsAddNothingBreakNothingAndAreKept) {
  StartWith(R"("equipmentWear": [{"id": "lost"}])");
  // The records cover unknown ids, tiers outside the known range, a negative level, and the
  // highest int, where adding one would overflow.
  SavedPlayer().AddNewEquipment("gone", 0, Tier{9});
  SavedPlayer().AddNewEquipment("wp1", -5, Tier{-1});
  SavedPlayer().AddNewEquipment("wp2", std::numeric_limits<int>::max(), Tier::Rare);
  for (const int type : {0, 1, 77}) SavedPlayer().AddNewBlueprint({BlueprintType{type}, 99});
  Data().SetCoin(1e6);
  // The unknown piece being worn adds nothing to the hit points.
  EXPECT_EQ(SavedPlayer().GetPlayerAttribute().hp, SavedPlayer().GetUnequipHp());
  OpenInventory().BtnMaterial();
  // Goes through a copy of the list, so that changes to the bag cannot disturb the loop.
  for (const auto& piece : Pieces(Carried())) {
    InfoEquipmentPanel& panel = OpenInfo(piece);
    panel.Upgrade();
    panel.UpgradeMax();
  }
  // The restart makes the records pass through the save, and they must come back with no coin
  // spent.
  session.Restart();
  EXPECT_EQ(Data().Coin(), 1e6);
  EXPECT_THAT(IdsOf(Worn()), ElementsAre("lost"));
  EXPECT_EQ(Carried().size(), 3u);
}

TEST_F(EquipmentTest, TheGridSortsInThreeWaysAndEndsInAnEmptyRow) {
  StartWith(
      R"("equipmentInBag": [{"id": "wp1", "level": 6}, {"id": "wp5"}, {"id": "shoes1", "level": 4}])");
  InventoryPanel& panel = OpenInventory();
  // Opening the window has already sorted the bag, because the save listed wp1 first. Sorting
  // reorders the saved list itself, not just the cells.
  EXPECT_THAT(IdsOf(Carried()), ElementsAre("shoes1", "wp5", "wp1"));
  // Three pieces fill three cells; the other 17 are empty.
  EXPECT_EQ(panel.grid->Object().Children().size(), 20u);
  panel.BtnSort();
  EXPECT_THAT(IdsOf(Carried()), ElementsAre("wp1", "shoes1", "wp5"));
  // The second press turns the order of the first one around.
  panel.BtnSort();
  EXPECT_THAT(IdsOf(Carried()), ElementsAre("wp5", "shoes1", "wp1"));
}

TEST_F(EquipmentTest, OnlyABackpackThatIsUnlockedAndWornEnlargesTheBag) {
  StartWith(R"("backpackDatas": [{"id": "backpack1", "isEquip": true}])");
  BackpackController& backpacks = BackpackController::Instance();
  EXPECT_EQ(SavedPlayer().backpackDatas.size(), 3u);
  // The save marks the backpack as worn but not as unlocked, so the bag keeps its basic 500.
  EXPECT_EQ(Bag().GetMaxStorage(), 500);

  backpacks.UnlockBackpack("backpack2");
  backpacks.EquipBackpack("backpack2");
  // An unknown id must leave the backpack that is worn in place.
  backpacks.EquipBackpack("unknown");
  EXPECT_EQ(Bag().GetMaxStorage(), 500 + backpacks.backpackScriptableObjs[1].capapcity);
}

}  // namespace
}  // namespace game
