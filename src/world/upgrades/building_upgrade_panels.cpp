/*
 * Turns the shared upgrade window into one for each kind of building by handing it a rule, an
 * analytics reason and an effect. The effects run after the level has been raised and do what the
 * shared window leaves open: new looks, quest reports and news of added room. They are free
 * functions that get the building as an argument, so they need no window.
 */
#include "world/upgrades/building_upgrade_panels.h"

#include "quests/quest_controller.h"
#include "world/buildings/building_parts.h"
#include "world/factories/product_house.h"
#include "world/mines/generate_house.h"
#include "world/storage/storage_house.h"

namespace game {
namespace {

constexpr UpgradeRule kFactory{ProductHouse::CapacityAt, {.base = 150, .perLevel = 150}};
// A mine at level 3 costs 100 + 3 * 200 = 700, and from level 250 on the price stays at the cap.
constexpr UpgradeRule kMine{GenerateHouse::CapacityAt, {.base = 100, .perLevel = 200}};
// Shares the factory's price, so a change there changes this one too.
constexpr UpgradeRule kStorage{StorageHouse::CapacityAt, kFactory.price};

void Dress(Building& building) {
  if (auto* skin = building.Object().Find<ChangeSkinBuilding>()) skin->SetupSkin(true);
}

void RaiseProducer(Building& building) {
  Dress(building);
  // The cast to a reference throws for any other kind of building, so this effect suits producers
  // alone.
  dynamic_cast<ProductionBuilding&>(building).ShowNewLevel();
}

void RaiseSawmill(Building& sawmill) {
  // The level has already been raised and counts from 0: 1 here is the level that the window shows
  // as 2, as in the quest's id.
  if (sawmill.buildingData->level == 1) Quests().CheckQuest("q_u_sawmill_2");
  RaiseProducer(sawmill);
}

void RaiseStorage(Building& house) {
  Dress(house);
  if (house.buildingData->level == 1) Quests().CheckQuest("q_u_storage_2");
  if (house.buildingData->level == 3) Quests().CheckQuest("q_u_storage_4");
  // Follows the raise, so that the capacity already includes the 15 new places when waiting
  // workers are called back.
  dynamic_cast<StorageHouse&>(house).AnnounceRoom();
}

}  // namespace

BreadFactoryPanel::BreadFactoryPanel()
    : BuildingUpgradePanel(kFactory, "upgrade_breadfactory", RaiseProducer) {}

GoldFactoryPanel::GoldFactoryPanel()
    : BuildingUpgradePanel(kFactory, "upgrade_goldFactory", RaiseProducer) {}

IronFactoryPanel::IronFactoryPanel()
    : BuildingUpgradePanel(kFactory, "upgrade_ironFactory", RaiseProducer) {}

PlankFactoryPanel::PlankFactoryPanel()
    : BuildingUpgradePanel(kFactory, "upgrade_plankfactory", RaiseProducer) {}

StoneWorkshopPanel::StoneWorkshopPanel()
    : BuildingUpgradePanel(kFactory, "upgrade_stoneworkshop", RaiseProducer) {}

WeavingFactoryPanel::WeavingFactoryPanel()
    : BuildingUpgradePanel(kFactory, "upgrade_weavingFactory", RaiseProducer) {}

GoldMinePanel::GoldMinePanel() : BuildingUpgradePanel(kMine, "upgrade_goldMine", RaiseProducer) {}

IronMinePanel::IronMinePanel() : BuildingUpgradePanel(kMine, "upgrade_ironMine", RaiseProducer) {}

StoneMineWindow::StoneMineWindow()
    : BuildingUpgradePanel(kMine, "upgrade_stonemine", RaiseProducer) {}

SawmillWindow::SawmillWindow() : BuildingUpgradePanel(kMine, "upgrade_sawmill", RaiseSawmill) {}

StorageHousePanel::StorageHousePanel()
    : BuildingUpgradePanel(kStorage, "upgrade_storage", RaiseStorage) {}

}  // namespace game
