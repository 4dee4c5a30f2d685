#include "combat/dungeon/obstacle_update.h"

#include "core/messages/message_manager.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"

namespace game {

void ObstacleUpdate::OnEnable() { Subscribe(*this, {KyrMessageType::OnUpdateGraphDungeon}); }

void ObstacleUpdate::OnDisable() { Unsubscribe(*this); }

void ObstacleUpdate::Handle(const Message& /*message*/) { UpdatePathsAround(*box); }

void UpdatePathsAround(const Collider& obstacle) {
  if (NavGrid* grid = NavGrid::Current()) grid->UpdateGraphs(obstacle.Bounds());
}

}  // namespace game
