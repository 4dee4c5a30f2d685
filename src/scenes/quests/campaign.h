#pragma once

#include "engine/render/tiled_map.h"
#include "engine/scene/scene_object.h"

namespace game {

struct WorldSite;

/// The wooden club, which is not there until its quest lays it out.
void BuildClub(engine::SceneObject& object, const engine::MapObject& placed);

/// Ties the finished world to the quest list: the tutorials, the opening and the gifts. What is
/// wrong with the content is reported as a failure.
void WireCampaign(WorldSite& world);

}  // namespace game
