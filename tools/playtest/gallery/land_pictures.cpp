/*
 * Pictures the land, its fields, the ship and the village's houses in their successive states.
 * Most states are forced: the code writes the full price into the saved data as paid and then has
 * the object check whether that is enough, which unlocks or builds it. Only the opening of the
 * farm is played, with the hero walking up to pay. Places are pictured through LookAt, which hides
 * the HUD, and windows without it.
 */
#include "core/save/data_controller.h"
#include "engine/render/tiled_map.h"
#include "engine/ui/scroll_view.h"
#include "playtest/gallery/gallery.h"
#include "playtest/sight.h"
#include "world/fields/building_resource.h"
#include "world/land/land_group.h"
#include "world/market/market.h"
#include "world/ship/ship.h"

namespace playtest {
namespace {

/// Of water on both sides of a plot together.
constexpr float kPlotMargin = 4;

void ShootPlots(Gallery& gallery, std::string_view state) {
  for (const MapObject& plot : TiledMap::Get("maps/world.tmx").objects) {
    if (plot.type != "plot") continue;
    // The view grows with the plot: one 12 wide is seen 16 wide.
    gallery.LookAt(plot.position, plot.bounds.Size().x + kPlotMargin);
    gallery.Shoot(fmt::format("plot_{}_{}", plot.name, state));
  }
}

void ShootLand(Gallery& gallery) {
  gallery.Begin({"quest q_b_market"});
  ShootPlots(gallery, "locked");
  for (LandGroup* group : Scenes::Active().FindAll<LandGroup>()) {
    // Sets the group up and shows its price as if the player had come near, without moving him.
    group->SetupTut();
    group->OnTriggerAppear();
    gallery.LookAt(group->Position());
    gallery.Shoot("price_" + group->id);
    // Both the coins and the items have to be marked as paid before the check, or the land stays
    // locked.
    group->groupCloudData->coinReceive = group->coinRequire;
    group->groupCloudData->listItemRequire = group->listRequireItems;
    group->CheckIfEnough();
    gallery.session.Wait(3);
  }
  // Relies on the loop above having opened the groups; the same plots are pictured under a second
  // name.
  ShootPlots(gallery, "open");
}

void ShootOpening(Gallery& gallery) {
  gallery.Begin({"quest q_l_farm", "coins 5000", "item Plank 200", "item StoneBrick 200"});
  auto& farm = FindObject("land_farm")->Get<LandGroup>();
  gallery.finger.WalkTo(farm.Position());
  // The payment takes time, so the pictures wait for the unlocking itself. They then follow at the
  // default 0.6 seconds each, at about 0.6, 1.2, 1.8 and 2.4 seconds.
  gallery.session.WaitUntil([&farm] { return farm.IsUnlocked(); }, "the farm to open");
  for (int moment = 1; moment <= 4; ++moment) gallery.Shoot(fmt::format("opening_{}", moment));
}

void ShootObject(Gallery& gallery, std::string_view name, std::string_view state) {
  gallery.LookAt(FindObject(fmt::format("Map/{}", name))->Position());
  gallery.Shoot(fmt::format("{}_{}", name, state));
}

void ShootFields(Gallery& gallery) {
  gallery.Begin({"quest q_c_wheat_20", "land land_farm"});
  for (BuildingResource* field : Scenes::Active().FindAll<BuildingResource>()) {
    field->OnTriggerAppear();
    ShootObject(gallery, field->id, "site");
    field->buildingData->listItemRequire = field->listRequireItems;
    field->CheckIfEnough();
    // Shown by hand, so that the finished field is pictured with its advert button.
    field->btnAds->SetActive(true);
    gallery.session.Wait(1);
    ShootObject(gallery, field->id, "built");
  }
}

void ShootShip(Gallery& gallery) {
  gallery.Begin({"quest q_b_ship_lv1", "land land_farm"});
  Ship& ship = *World().ships.Find("ship");
  // The highest level is included: a maxlevel of 3 gives four pictures, from 0 to 3.
  for (int level = 0; level <= ship.maxlevel; ++level) {
    ship.shipData->level = level;
    // Run again for each level, so that the ship takes on the look of the level just written.
    ship.SetupBuilding();
    ship.OnTriggerAppear();
    ShootObject(gallery, "ship", std::to_string(level));
  }
}

void ShootWindow(Gallery& gallery, Building& building, std::string_view name) {
  building.UpgradeBtn();
  gallery.Shoot(name, 2.5);
  gallery.CloseWindows();
}

// Uses two games, an early village and a late one. In the first the windows come before the
// houses, because looking at a house makes the on-screen canvases transparent; the second Begin
// brings them back.
void ShootVillage(Gallery& gallery) {
  gallery.Begin({"quest q_cr_pickaxe", "land land_rocks", "built market", "built main_house",
                 "built mission_house", "tool axe 1", "coins 300"});
  ShootWindow(gallery, *World().mainHouse, "window_main_house_early");
  ShootWindow(gallery, *World().market, "window_market_empty");
  for (const ItemType type :
       {ItemType::Wood, ItemType::Rock, ItemType::Apple, ItemType::Plank, ItemType::GoldBar}) {
    // Fills the bag only after the market has been pictured with nothing to sell.
    Bag().AddItem(type, 135);
  }
  ShootWindow(gallery, *World().market, "window_market");
  for (const char* name : {"market", "main_house", "mission_house"})
    ShootObject(gallery, name, "built");

  gallery.Begin({"quest q_u_storage_4", "coins 500", "tool axe 11", "tool pickaxe 3", "tool scythe",
                 "tool shovel", "built main_house", "built storage_house 2", "built sawmill",
                 "built stone_mine", "built iron_mine", "built gold_mine", "built plank_factory",
                 "built stone_workshop 12", "built bread_factory", "built weaving_factory",
                 "built iron_factory 12", "built gold_factory"});
  gallery.CloseWindows();
  World().mainHouse->UpgradeBtn();
  gallery.Shoot("window_main_house_hint", 2);
  auto& list = FindObject("MainHouseWindow/list")->Get<ScrollView>();
  for (int page = 0; page < 4; ++page) {
    // Four pages cover the whole list, at 0, one third, two thirds and all of the farthest offset.
    list.SetOffset(list.MaxOffset() * static_cast<float>(page) / 3);
    gallery.Shoot(fmt::format("window_main_house_{}", page + 1));
  }
}

// Sets are chosen by prefix, so "land" runs this one and land_opening, while "village" runs the
// other three.
const Gallery::Set kLand("land", ShootLand);
const Gallery::Set kOpening("land_opening", ShootOpening);
const Gallery::Set kFields("village_fields", ShootFields);
const Gallery::Set kShip("village_ship", ShootShip);
const Gallery::Set kVillage("village_houses", ShootVillage);

}  // namespace
}  // namespace playtest
