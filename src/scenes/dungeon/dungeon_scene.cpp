/*
 * Assembles the dungeon scene from its content. The map manager first gets its templates, which
 * are callbacks that build a room, group or chest into an object handed to them later. The
 * starting room is then built at once, and the level is laid out round the player's place in it,
 * so the room has to come before the level.
 */
#include "combat/dungeon/gate.h"
#include "combat/dungeon/map_manager.h"
#include "combat/dungeon/obstacle_update.h"
#include "core/camera/camera_controller.h"
#include "core/utils/mono_utility.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/player_controller.h"
#include "scenes/dungeon/dungeon_content.h"
#include "scenes/dungeon/fixtures.h"
#include "scenes/dungeon/room_template.h"
#include "scenes/game_scenes.h"
#include "scenes/level.h"

namespace game {
namespace {

/// Wide enough for a whole room.
constexpr float kViewWidth = 13;
constexpr float kLanternRadius = 3.2f;

/// One template for each of `specs`, which belong to the content and so outlast them.
template <class Spec, class Build>
std::vector<Template> TemplatesOf(const std::vector<Spec>& specs, Build build) {
  std::vector<Template> templates;
  for (const Spec& spec : specs) {
    // Captures the element itself by reference, not a copy, so the list must neither be resized
    // nor destroyed while a template can still run.
    templates.emplace_back([&spec, build](SceneObject& object) { build(object, spec); });
  }
  return templates;
}

void DefineTemplates(MapManager& map, const DungeonContent& content) {
  map.roomTemplates = TemplatesOf(content.rooms, BuildRoom);
  map.bossRoomTemplates = TemplatesOf(content.bossRooms, BuildRoom);
  map.groupEnemyTemplates = TemplatesOf(content.groups, BuildGroup);
  map.groupBossTemplates = TemplatesOf(content.bossGroups, BuildGroup);
  map.chestTemplates = TemplatesOf(content.chests, BuildRoomChest);
  map.healTreeTemplates = {BuildHealTree};
  map.worldGateTemplate = BuildPortal;
  *map.chestData = MonoUtility::PickRandomMemberOf(content.bossChests);
}

Room& AddStartingRoom(MapManager& map, const std::string& name) {
  Room& room = BuildRoom(map.roomContainer->AddChild("room_0"), name);
  room.roomType = RoomType::MainHall;
  room.linkAvailable = 1;
  // BuildRoom leaves the interior switched off, and the player begins in this one.
  room.interior->SetActive(true);
  map.rooms.emplace_back(room);

  // A second set of colliders, one over each near door and all under one object, blocks the exits
  // independently of the doors' own obstacles.
  map.startSeal = room.Object().AddChild("seal");
  for (const Ref<Gate>& gate : room.gates) {
    map.startSeal->AddChild("block").Add<Collider>(
        Shape::Box(gate->nearSide.obstacle->box->Bounds()));
  }
  return room;
}

}  // namespace

void BuildDungeonScene(SceneObject& scene) {
  const DungeonContent& content = Content<DungeonContent>();
  auto& map = scene.AddChild("MapManager").Add<MapManager>();
  map.roomContainer = scene.AddChild("Rooms");
  DefineTemplates(map, content);
  const Room& hall = AddStartingRoom(map, content.startRoom);

  // Furnish names an object after its type plus "_place", so the starting map needs one of type
  // "player_start".
  const Vec2 start = hall.interior->Child("layout/player_start_place").Position();
  Level level = BuildLevel(scene, SceneName::Dungeon, start);
  level.view.width = kViewWidth;
  level.game.camControl->Object().Get<Camera>().background = *RoomMap(content.startRoom).background;
  // As a child of the player, the light moves along with him.
  AddLightPool(level.game.player->Object(), {0, 0}, kLanternRadius);
}

}  // namespace game
