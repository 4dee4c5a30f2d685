#pragma once

#include "core/prelude.h"
#include "engine/render/tiled_map.h"

// What stands in the dungeon's rooms.

namespace game {

struct ChestData;
struct GroupSpec;

void BuildTorch(SceneObject& object, const MapObject& placed);
void BuildBreakable(SceneObject& object, const MapObject& placed);
void BuildTrap(SceneObject& object, const MapObject& placed);

void BuildGroup(SceneObject& object, const GroupSpec& spec);
void BuildRoomChest(SceneObject& object, const ChestData& contents);
void BuildHealTree(SceneObject& object);
void BuildPortal(SceneObject& object);

/// A pool of warm light on the floor, `radius` units wide.
void AddLightPool(SceneObject& parent, Vec2 offset, float radius);

}  // namespace game
