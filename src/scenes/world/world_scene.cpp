/*
 * Builds the world scene from its tiled map in two passes. First the terrain is laid, and each map
 * object gets a scene object that is filled by the builder registered for its type. Then the Add
 * and Wire steps complete the scene, all working on one shared WorldSite. The passes cannot be
 * swapped, as finding an object by name needs it to exist already.
 */
#include <map>

#include "core/camera/camera_controller.h"
#include "core/save/data_controller.h"
#include "engine/navigation/nav_grid.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"
#include "scenes/ads/station_templates.h"
#include "scenes/buildings/producer_templates.h"
#include "scenes/buildings/villager_templates.h"
#include "scenes/combat/world_fights.h"
#include "scenes/game_scenes.h"
#include "scenes/land/build_grid.h"
#include "scenes/land/faders.h"
#include "scenes/land/land_templates.h"
#include "scenes/quests/campaign.h"
#include "scenes/resources/resource_template.h"
#include "scenes/scenery.h"
#include "scenes/village/village_templates.h"
#include "scenes/world/world_site.h"

namespace game {
namespace {

// A walker of radius 0.4 is 0.8 across, which is two cells of 0.4. Changing one constant alone
// shifts that ratio, and with it how finely the grid resolves the gaps a walker can use.
constexpr float kNavCellSize = 0.4f;
constexpr float kWalkerRadius = 0.4f;

/// The template of each type of map object.
const std::map<std::string_view, MapObjectBuilder>& Builders() {
  // Built once, on first use. The keys are views of literals, so none can dangle. Types may share
  // a builder: "shore", "barrier" and "wall" all go to BuildWall. A new type in the map needs an
  // entry here, or AddMapObjects reports it and fills nothing in.
  static const std::map<std::string_view, MapObjectBuilder> builders{
      {"apple", BuildResource},
      {"carrot", BuildResource},
      {"gold", BuildResource},
      {"hole", BuildResource},
      {"iron", BuildResource},
      {"potato", BuildResource},
      {"red_tree", BuildResource},
      {"rock", BuildResource},
      {"salt", BuildResource},
      {"tomato", BuildResource},
      {"tree", BuildResource},
      {"wheat", BuildResource},
      {"cage", BuildCage},
      {"dummy", BuildDummy},
      {"dungeon_gate", BuildDungeonGate},
      {"gate", BuildOpeningGate},
      {"raider", BuildMarker},
      {"decor", BuildDecor},
      {"home_start", BuildMarker},
      {"marker", BuildMarker},
      {"player_start", BuildMarker},
      {"plot", BuildMarker},
      {"shore", BuildWall},
      {"barrier", BuildWall},
      {"block", BuildBlock},
      {"block_group", BuildBlockGroup},
      {"bridge", BuildBridge},
      {"cloud", BuildCloud},
      {"cloud_group", BuildCloudGroup},
      {"ground_group", BuildGroundGroup},
      {"field", BuildField},
      {"main_house", BuildMainHouse},
      {"market", BuildMarket},
      {"mission_house", BuildMissionHouse},
      {"ship", BuildShip},
      {"wall", BuildWall},
      {"bread_factory", BuildFactory<BreadFactory>},
      {"gold_factory", BuildFactory<GoldFactory>},
      {"iron_factory", BuildFactory<IronFactory>},
      {"plank_factory", BuildFactory<PlankFactory>},
      {"stone_workshop", BuildFactory<StoneWorkshop>},
      {"weaving_factory", BuildFactory<WeavingFactory>},
      {"gold_mine", BuildMine<GoldMine>},
      {"iron_mine", BuildMine<IronMine>},
      {"stone_mine", BuildMine<StoneMine>},
      {"sawmill", BuildMine<Sawmill>},
      {"storage_house", BuildStorageHouse},
      {"worker_house", BuildWorkerHouse},
      {"station_axe", BuildAxeStation},
      {"station_cart", BuildCartStation},
      {"station_mount", BuildMountStation},
      {"station_pickaxe", BuildPickaxeStation},
      {"station_scythe", BuildScytheStation},
      {"club", BuildClub},
      {"first_villager", BuildFirstVillager},
  };
  return builders;
}

/// The player's position is not saved: he starts on the beach until he has freed the villager.
Vec2 StartOn(const TiledMap& map) {
  const bool hasLeftTheBeach = SavedPlayer().IsQuestComplete("q_k_cage");
  return map.FindObject(hasLeftTheBeach ? "home_start" : "player_start")->position;
}

// Needs a level that already has its camera controller, and a map with a background, which is read
// here without a fallback.
void AddTerrain(WorldSite& world) {
  SceneObject& terrain = world.level.scene.AddChild("Terrain");
  terrain.Add<TileMap>(world.map);
  terrain.Add<NavGrid>(world.map.Bounds(), kNavCellSize, kWalkerRadius);
  world.level.game.camControl->Object().Get<Camera>().background = *world.map.background;
}

void AddMapObjects(WorldSite& world) {
  for (const MapObject& placed : world.map.objects) {
    // The object is added before its type is looked up, so even one of unknown type can be found
    // by name in the steps that follow.
    SceneObject& object = world.objects.AddChild(placed.name, placed.position);
    const auto builder = Builders().find(placed.type);
    if (builder == Builders().end()) {
      // The rest of the world still loads; the object stays empty.
      ReportFailure(fmt::format("{}: unknown type \"{}\"", placed.properties.owner, placed.type));
      continue;
    }
    builder->second(object, placed);
  }
}

}  // namespace

void BuildWorld(SceneObject& scene, const TiledMap& map) {
  // Braces initialise from left to right, so the level is built before the "Map" object is added.
  // The site is a local that refers to the map instead of copying it; nothing the steps below
  // leave behind may keep a reference to the site.
  WorldSite world{BuildLevel(scene, SceneName::World, StartOn(map)), map, scene.AddChild("Map")};
  AddTerrain(world);
  AddMapObjects(world);
  AddRaiders(world);
  WireLand(world);
  WireFields(world);
  AddFaders(world);
  AddBuildGrid(world);
  WireVillagers(world);
  WireCampaign(world);
}

}  // namespace game
