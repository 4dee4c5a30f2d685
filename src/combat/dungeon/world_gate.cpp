#include "combat/dungeon/world_gate.h"

#include "core/flow/scene_controller.h"

namespace game {
namespace {

constexpr double kTravelDelay = 2;

}  // namespace

void WorldGate::MoveToWorld() {
  if (!std::exchange(isUsed_, true)) StartRoutine(Travel());
}

Routine WorldGate::Travel() {
  co_await Seconds(kTravelDelay);
  SceneController::Instance().LoadScene(kWorldScene);
}

}  // namespace game
