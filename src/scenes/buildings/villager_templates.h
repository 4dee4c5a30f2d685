#pragma once

#include "scenes/world/world_site.h"

namespace game {

class AIWorker;
struct WorkerInfo;

void BuildWorkerHouse(SceneObject& object, const MapObject& placed);
/// A worker who has not appeared yet. Its button is the child "body/button".
AIWorker& BuildWorker(SceneObject& object, const WorkerInfo& info);
void BuildFirstVillager(SceneObject& object, const MapObject& placed);

/// Puts the workers beside their homes, and shows the first villager where to walk.
void WireVillagers(WorldSite& world);

}  // namespace game
