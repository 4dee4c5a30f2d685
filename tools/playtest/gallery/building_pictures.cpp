#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "playtest/gallery/gallery.h"
#include "playtest/sight.h"
#include "world/buildings/building.h"
#include "world/storage/storage_house.h"
#include "world/workers/ai_building_panel.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

constexpr std::array kUpgradable{"plank_factory",   "stone_workshop", "bread_factory",
                                 "weaving_factory", "iron_factory",   "gold_factory",
                                 "sawmill",         "stone_mine",     "iron_mine",
                                 "gold_mine",       "storage_house"};
constexpr Vec2 kMiddleOfBuilding{0, 2};
constexpr float kCloseUpWidth = 10;
/// By then the clouds have parted and the daily reward has opened.
constexpr double kOpeningSeconds = 8;
/// World units inside a pad's front edge at which the feet are drawn on it: the farthest from the
/// building that a player stands at it, so that its board lies highest on the screen.
constexpr float kFrontEdgeInset = 0.15f;

void BeginOnOpenLand(Gallery& gallery) {
  gallery.Begin({"quest q_b_ship_lv2", "coins 200", "land land_rocks", "land land_farm",
                 "land land_red_forest", "land land_ores"});
  gallery.session.Wait(kOpeningSeconds);
  gallery.CloseWindows();
}

void Shoot(Gallery& gallery, Building& building, std::string_view stage) {
  gallery.LookAt(building.Position() + kMiddleOfBuilding, kCloseUpWidth);
  gallery.Shoot(fmt::format("building_{}_{}", building.id, stage), 1.5);
}

void Complete(Building& building) {
  building.buildingData->listItemRequire = building.listRequireItems;
  building.CheckIfEnough();
}

/// Shows the site half paid, with the player standing by.
Building& ShootSite(Gallery& gallery, std::string_view id) {
  Building& building = *World().buildings.Find(id);
  building.buildingData->listItemRequire.front() = building.listRequireItems.front();
  building.buildingData->listItemRequire.back().value = building.listRequireItems.back().value / 3;
  building.SetupBuilding();
  building.OnTriggerAppear();
  Shoot(gallery, building, "site");
  return building;
}

void ShootSiteAndHouse(Gallery& gallery, std::string_view id) {
  Building& building = ShootSite(gallery, id);
  Complete(building);
  Shoot(gallery, building, "built");
  building.OnExitAppear();
}

void ShootBuildings(Gallery& gallery) {
  BeginOnOpenLand(gallery);
  for (const char* id : kUpgradable) ShootSiteAndHouse(gallery, id);
  for (const char* id : {"worker_house_1", "worker_house_2", "worker_house_3"}) {
    ShootSiteAndHouse(gallery, id);
  }
  // Their finished look is in the village's own set.
  for (const char* id : {"market", "main_house", "mission_house"}) {
    ShootSite(gallery, id).OnExitAppear();
  }

  auto& storage = dynamic_cast<StorageHouse&>(*World().storageHouse);
  storage.buildingData->level = 3;
  storage.buildingData->itemsDatas = {
      {ItemType::Wood, 48}, {ItemType::Rock, 25}, {ItemType::Apple, 12}, {ItemType::Wheat, 10}};
  storage.Init(storage.buildingData);
  Shoot(gallery, storage, "full");
}

/// Where the player stands on the front edge of the pad called `name` below `owner`.
Vec2 FrontOfPad(SceneObject& owner, std::string_view name) {
  const Rect pad = *FindDrawnPlace(owner, name);
  return {pad.Centre().x, pad.min.y + kFrontEdgeInset};
}

/// The sites whose boards stand beside the HUD's column of carried items and below its quest card,
/// and the storage's stock, seen from the front edges of their pads.
void ShootSitesWithHud(Gallery& gallery) {
  // A long column of what the sites do not ask for.
  gallery.Begin({"quest q_b_ship_lv2", "coins 200", "land land_rocks", "land land_farm",
                 "land land_red_forest", "land land_ores", "item Potato 40", "item Apple 40",
                 "item Plank 40", "item Wheat 40", "item Carrot 40", "item StoneBrick 40",
                 "item Tomato 40", "item Bread 40", "item Iron 40", "item IronBar 40",
                 "item Gold 40", "item Rope 40"});
  gallery.session.Wait(kOpeningSeconds);
  gallery.CloseWindows();
  // The ride that the forge offers, and an advert after a payment on the way, would stand in front.
  Saved().isTriggerMount = true;
  Ads().isDelayingAfterRW = true;
  for (const char* id : {"storage_house", "mission_house", "sawmill"}) {
    Building& building = *World().buildings.Find(id);
    building.buildingData->listItemRequire.back().value =
        building.listRequireItems.back().value / 3;
    building.SetupBuilding();
    gallery.finger.WalkTo(FrontOfPad(building.Object(), "build_pad"));
    gallery.CloseWindows();
    gallery.Shoot(fmt::format("hud_site_{}", id), 1.5);
  }

  auto& storage = dynamic_cast<StorageHouse&>(*World().storageHouse);
  Complete(storage);
  storage.buildingData->level = 4;
  storage.buildingData->itemsDatas = {
      {ItemType::Wood, 30}, {ItemType::Rock, 20},  {ItemType::Apple, 12}, {ItemType::Wheat, 10},
      {ItemType::Plank, 8}, {ItemType::Potato, 6}, {ItemType::Carrot, 4}, {ItemType::Bread, 2}};
  storage.Init(storage.buildingData);
  gallery.finger.WalkTo(FrontOfPad(storage.Object(), "take_pad"));
  gallery.CloseWindows();
  gallery.Shoot("hud_storage_house_stock", 1.5);
}

void ShootWindows(Gallery& gallery) {
  BeginOnOpenLand(gallery);
  for (const char* id : kUpgradable) {
    Building& building = *World().buildings.Find(id);
    Complete(building);
    building.buildingData->level = &building == World().storageHouse.Get() ? 4 : 0;
    building.UpgradeBtn();
    gallery.Shoot(fmt::format("window_upgrade_{}", id));
    gallery.CloseWindows();
  }

  for (const char* id : {"apple_field", "potato_field", "carrot_field", "tomato_field",
                         "worker_house_1", "worker_house_2", "worker_house_3"}) {
    Complete(*World().buildings.Find(id));
  }
  AiBuildingPanel::Open(*World().aiWorkers.All().front()).itemsSelectActive.front()->ChooseItem();
  gallery.Shoot("window_worker");
  gallery.CloseWindows();
  World().buildings.Find("worker_house_1")->UpgradeBtn();
  gallery.Shoot("window_worker_list");
}

const Gallery::Set kBuildings("buildings", ShootBuildings);
const Gallery::Set kWindows("building_windows", ShootWindows);
const Gallery::Set kSitesWithHud("building_sites_hud", ShootSitesWithHud);

}  // namespace
}  // namespace playtest
