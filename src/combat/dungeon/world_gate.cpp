#include "combat/dungeon/world_gate.h"

#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr double kTravelDelay = 2;
/// A portal that opens under the player's feet must not carry them away from the chest.
constexpr double kOpeningSeconds = 0.5;

}  // namespace

void WorldGate::OnTriggerEnter(Collider& other) {
  const bool isOpen = Time::Elapsed() - openedAt_ >= kOpeningSeconds;
  if (isOpen && other.HasTag(PlayerController::kTag)) MoveToWorld();
}

void WorldGate::MoveToWorld() {
  if (!std::exchange(isUsed_, true)) StartRoutine(Travel());
}

Routine WorldGate::Travel() {
  Send(KyrMessageType::OnFreezePlayer);
  travelFx->Play();
  co_await Seconds(kTravelDelay);
  SceneController::Instance().LoadScene(kWorldScene);
}

}  // namespace game
