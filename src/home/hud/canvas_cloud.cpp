/*
 * Waits, while enabled, for the message that a level is prepared, then runs a routine that shows
 * the cloud object and only after a pause enables its animator.
 */
#include "home/hud/canvas_cloud.h"

#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float kStillSeconds = 0.8f;

}  // namespace

void CanvasCloud::OnEnable() { Subscribe(*this, {KyrMessageType::OnDonePrepareLevel}); }

void CanvasCloud::OnDisable() { Unsubscribe(*this); }

void CanvasCloud::Handle(const Message& /*message*/) {
  Log("{}", GameManager::Instance().sceneName == SceneName::World ? "World" : "Dungeon");
  StartRoutine(Part());
}

Routine CanvasCloud::Part() {
  skeletonGraphic->Object().SetActive(true);
  // The clouds are already visible here but not yet animated.
  co_await Seconds(kStillSeconds);
  skeletonGraphic->SetEnabled(true);
}

}  // namespace game
