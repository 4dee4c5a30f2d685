#include "home/hud/joy_stick_tut.h"

#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "player/player_controller.h"

namespace game {
namespace {

constexpr float kSqrDeadZone = 0.01f;
/// Until the quest at this position is complete, the story decides when the hint shows.
constexpr std::size_t kLastGuidedQuest = 1;
/// Pixels kept between the hint's base and the player: the swinging hand reaches below the base
/// by less.
constexpr float kPlayerClearance = 48;

bool IsPlayerAtALoss() {
  const QuestData* quest = SavedPlayer().QuestAt(kLastGuidedQuest);
  return quest && quest->isComplete && !PanelManager::Instance().IsWindowOpen() &&
         GameManager::Instance().player->state == PlayerState::Idle;
}

/// The rectangle on the screen in which the player is drawn, at rest.
Rect DrawnPlayer(const PlayerController& player) {
  const Skeleton& body = *player.anim->skeleton;
  const Rect place = body.Object().World().Apply(body.RestBounds());
  return {Camera::WorldToScreen(place.min), Camera::WorldToScreen(place.max)};
}

/// The rectangle on the screen of the hint's base and its label, which stand still while the
/// handle swings.
Rect DrawnHint(SceneObject& hint) {
  const Affine toScreen = hint.FindInParents<Canvas>()->ToScreen();
  const Rect base = toScreen.Apply(RectTransform::Of(hint).WorldRect());
  const Rect label = toScreen.Apply(RectTransform::Of(hint.Child("label")).WorldRect());
  return base.Including(label.min).Including(label.max);
}

}  // namespace

void JoyStickTut::OnEnable() { Subscribe(*this, {KyrMessageType::OnShowTutJoystick}); }

void JoyStickTut::OnDisable() { Unsubscribe(*this); }

void JoyStickTut::Update() {
  if (SqrLength(GameManager::Instance().JoyStickPanel->joystick->Direction()) > kSqrDeadZone) {
    tutAnim->SetActive(false);
    timetmp_ = 0;
  } else if (timetmp_ <= timeCount) {
    timetmp_ += Time::Delta();
  } else {
    if (IsPlayerAtALoss()) tutAnim->SetActive(true);
    timetmp_ = 0;
  }
}

void JoyStickTut::LateUpdate() {
  if (tutAnim && tutAnim->IsActive()) KeepPlayerInView();
}

void JoyStickTut::KeepPlayerInView() {
  RectTransform::Of(*tutAnim).Place(restingPlace);
  const PlayerController* player = GameManager::Instance().player.Get();
  if (!player || !player->anim || !player->anim->skeleton) return;
  const Rect body = DrawnPlayer(*player).Grown(kPlayerClearance);
  const Rect hint = DrawnHint(*tutAnim);
  if (!hint.Overlaps(body)) return;
  const Affine toScreen = Object().Get<Canvas>().ToScreen();
  const Vec2 lifted = toScreen.Apply(tutAnim->Position()) + Vec2{0, body.max.y - hint.min.y};
  tutAnim->SetPosition(toScreen.Inverse().Apply(lifted));
}

}  // namespace game
