#include "scenes/dungeon/room_template.h"

#include <map>

#include "combat/dungeon/gate.h"
#include "combat/dungeon/obstacle_update.h"
#include "combat/dungeon/traps.h"
#include "engine/physics/collider.h"
#include "engine/render/tile_map.h"
#include "player/player_controller.h"
#include "scenes/dungeon/fixtures.h"
#include "scenes/scenery.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

struct Side {
  const char* name;
  GateDirection direction;
  /// Towards the room beyond it.
  Vec2 outwards;
};

/// In the order of `Room::gates`, in which opposite sides are two places apart.
constexpr std::array<Side, 4> kSides{{
    {"right", GateDirection::Right, {1, 0}},
    {"bottom", GateDirection::Bot, {0, -1}},
    {"left", GateDirection::Left, {-1, 0}},
    {"top", GateDirection::Top, {0, 1}},
}};

/// How far inside its doors a room notices the player: clear of a door that shuts, and too near the
/// walls to be passed by.
constexpr float kEntryInset = 0.6f;
/// Neighbours touch, which must not count as an overlap.
constexpr float kOverlapInset = 1;
/// Under the flat scenery.
constexpr int kWallOrder = -2;

const std::map<std::string_view, void (*)(SceneObject&, const MapObject&)> kBuilders{
    {"breakable", BuildBreakable}, {"chest", BuildMarker},     {"decor", BuildDecor},
    {"enemy_spot", BuildMarker},   {"heal_tree", BuildMarker}, {"player_start", BuildMarker},
    {"portal", BuildMarker},       {"torch", BuildTorch},      {"trap", BuildTrap},
    {"wall", BuildWall},
};

/// What a shut door of that side blocks, from the centre of the room.
Rect GapOf(const TiledMap& map, const Side& side) {
  for (const MapObject& placed : map.objects) {
    if (placed.type != "gate" || placed.properties.String("side") != side.name) continue;
    return Rect::Around(placed.position - map.Bounds().Centre(), placed.bounds.Size());
  }
  map.properties.Fail("gate", fmt::format("none on the side {}", side.name));
}

/// The floor between the four doors.
Rect FloorOf(const TiledMap& map) {
  return {{GapOf(map, kSides[2]).max.x, GapOf(map, kSides[1]).max.y},
          {GapOf(map, kSides[0]).min.x, GapOf(map, kSides[3]).min.y}};
}

Doorway AddDoorway(SceneObject& parent, const TiledMap& map, const Side& side) {
  const Rect gap = GapOf(map, side);
  SceneObject& object = parent.AddChild("doorway", gap.Centre());
  SpriteRenderer& wall =
      AddSprite(object, "wall", fmt::format("Dungeon/wall_{}", side.name), {0, 0}, Layer::Ground);
  wall.order = kWallOrder;
  const char* rig = side.outwards.x == 0 ? "dungeon/gate_horizontal" : "dungeon/gate_vertical";
  SceneObject& block = object.AddChild("block");
  const Doorway doorway{wall.Object(), AddRig(object, "door", rig), block.Add<ObstacleUpdate>()};
  doorway.obstacle->box = block.Add<Collider>(Shape::Box(gap.Size()));
  doorway.SetPassable(false);
  return doorway;
}

/// All rooms are of one size and have their doors in the same places, so the far end of a passage
/// is known before the room there is.
void AddGate(Room& room, const TiledMap& map, std::size_t index) {
  const Side& side = kSides[index];
  SceneObject& object = room.interior->AddChild(fmt::format("gate_{}", side.name));
  auto& gate = object.Add<Gate>();
  room.gates.emplace_back(gate);
  gate.gateDirection = side.direction;
  gate.regisPrevious.AddListener(room, [&room](Room& after) { room.RegisPrevious(after); });
  gate.nearSide = AddDoorway(object, map, side);

  SceneObject& beyond = object.AddChild("corridor", side.outwards * room.size);
  beyond.SetActive(false);
  gate.roomPos = beyond;
  gate.corridor = beyond.Add<Corridor>();
  gate.farSide = AddDoorway(beyond, map, kSides[(index + 2) % kSides.size()]);

  SceneObject& entry = beyond.AddChild("entry");
  entry.Add<Collider>(Shape::Box(FloorOf(map).Grown(-kEntryInset)), ColliderKind::Trigger)
      .Sense(PlayerController::kTag);
  entry.Add<TriggerGate>().onTrigger.AddListener(
      gate, [&gate](Collider& other) { gate.OnTriggerRoom(other); });
}

void AddOverlapDetector(Room& room) {
  SceneObject& detector = room.Object().AddChild("extent");
  detector.tag = Room::kValidateTag;
  detector.Add<Collider>(Shape::Box(room.size - 2 * kOverlapInset), ColliderKind::Trigger);
  detector.Add<TriggerValidate>().onEnter.AddListener(
      room, [&room](Collider&) { room.FailRoomHandle(); });
}

void Furnish(Room& room, const TiledMap& map) {
  SceneObject& layout = room.interior->AddChild("layout", -map.Bounds().Centre());
  layout.Add<TileMap>(map);
  for (const MapObject& placed : map.objects) {
    if (placed.type == "gate") continue;
    const auto builder = kBuilders.find(placed.type);
    if (builder == kBuilders.end()) placed.properties.Fail("type", "unknown name " + placed.type);
    SceneObject& object = layout.AddChild(placed.type + "_place", placed.position);
    builder->second(object, placed);

    if (placed.type == "enemy_spot") room.enemyPoses.emplace_back(object);
    if (placed.type == "chest") room.chestPos.emplace_back(object);
    if (placed.type == "heal_tree") room.healPos.emplace_back(object);
    if (placed.type == "portal") room.portalPos = object;
    if (placed.type == "trap") room.traps.emplace_back(object.Get<Trap>());
  }
}

}  // namespace

Room& BuildRoom(SceneObject& object, const std::string& name) {
  const TiledMap& map = RoomMap(name);
  auto& room = object.Add<Room>();
  room.size = map.Bounds().Size();
  room.interior = object.AddChild(name);
  room.interior->SetActive(false);
  AddOverlapDetector(room);
  Furnish(room, map);
  for (std::size_t side = 0; side < kSides.size(); ++side) AddGate(room, map, side);
  return room;
}

const TiledMap& RoomMap(const std::string& name) {
  return TiledMap::Get("maps/rooms/" + name + ".tmx");
}

}  // namespace game
