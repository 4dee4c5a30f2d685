/*
 * Clears the clouds from a plot, at once when it is loaded unlocked and with an animation when it
 * is unlocked in play. GroupCloud also lists itself with the player while he is in it. BlockObj
 * replaces the payment check with one that removes the obstacle directly.
 */
#include "world/land/group_cloud.h"

#include "core/save/data_controller.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "player/player_controller.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1.5f;
// Counted from the call to Hide, not from the end of the delay. A cloud with a delay of 1 has
// faded at 2.5 seconds; beyond a delay of 1.5 the fade would be cut short.
constexpr float kCloudLifeSeconds = 3;
constexpr float kShadowLifeSeconds = 0.5f;

}  // namespace

void Cloud::Hide() {
  SceneObject& cloud = Object();
  TweenLocalMove(cloud, cloud.LocalPosition() + drift, kFadeSeconds)
      .SetEase(Ease::InOutSine)
      .SetDelay(delay);
  TweenFade(cloud, 0, kFadeSeconds).SetEase(Ease::InQuad).SetDelay(delay);
  if (particle) DelayedCall(*particle, delay, [puff = particle] { puff->Play(); });
  DelayedCall(*this, kCloudLifeSeconds, [this] { HandleUnlocked(); });
}

void GroupCloud::Register() { World().AddCloud(*this); }

void GroupCloud::SetupGroupCloud() {
  LandGroup::SetupGroupCloud();
  if (!IsUnlocked()) return;
  for (const Ref<Cloud>& cloud : listCloud) cloud->HandleUnlocked();
  SetActive(cloudShadow, false);
}

void GroupCloud::OnPlayerEnter(Collider& other) {
  LandGroup::OnPlayerEnter(other);
  PlayerController::Of(other).listGroup.Add(*this);
}

void GroupCloud::OnPlayerExit(Collider& other) {
  LandGroup::OnPlayerExit(other);
  PlayerController::Of(other).listGroup.Remove(*this);
}

void GroupCloud::Unlock() {
  LandGroup::Unlock();
  for (const Ref<Cloud>& cloud : listCloud) cloud->Hide();
  DelayedCall(*this, kShadowLifeSeconds, [this] { SetActive(cloudShadow, false); });
}

void BlockObj::CheckIfEnough() {
  ShowProgress();
  // The test for IsUnlocked keeps the opening from running again on a later call.
  if (!IsUnlocked() && AreItemsPaid()) {
    groupCloudData->isUnlock = true;
    ShowOpen();
    RemoveBlocks();
    onUnlock();
  }
  // Saves on every call, so partial deliveries are kept too.
  Data().SaveData();
}

}  // namespace game
