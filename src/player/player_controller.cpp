/*
 * Drives the character frame by frame: a tilted stick makes him walk, and otherwise he finishes a
 * step to a resource or turns to `EndMove` for something to do. Messages set him up, freeze him,
 * revive him and refresh his attributes. Two rigs, on foot and mounted, take turns as `anim`, and
 * whatever depends on the drawn figure is renewed when the rig, its facing or its skins change.
 * Walking is what breaks off deliveries and arms the next stop message.
 */
#include "player/player_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/bubble_text.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "quests/quest_controller.h"

namespace game {

using enum KyrMessageType;

namespace {

/// What he holds is not him: the figure is the same whatever weapon he carries.
const std::vector<std::string_view> kCarriedSlots{"weapon", "bow"};

/// A tilt of a tenth or less counts as a stick let go. Past it he walks at full speed, however far
/// the stick is pushed.
constexpr float kSqrDeadZone = 0.01f;
constexpr float kFootstepVolume = 0.1f;
constexpr int kFootstepSounds = 5;
constexpr double kClipStandIn = 1.6;
/// The game opens with the character asleep on the beach.
constexpr std::string_view kIntroQuest = "q_s_intro";

Vec2 StickDirection() {
  const auto& panel = GameManager::Instance().JoyStickPanel;
  return panel ? panel->joystick->Direction() : Vec2(0, 0);
}

Routine CallAfter(double seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

bool PlayerController::IsStickHeld() {
  const auto& panel = GameManager::Instance().JoyStickPanel;
  return panel && panel->joystick->IsHeld();
}

PlayerController& PlayerController::Of(const Collider& collider) {
  // The collider may sit on a child, so the search goes up through the parents. The result is
  // dereferenced unchecked: only pass colliders that belong to a player.
  return *collider.Object().FindInParents<PlayerController>();
}

Shape PlayerController::FigureOf(const MecanimAnimationController& rig, bool isArmed) {
  std::vector<std::vector<Vec2>> parts =
      rig.skeleton->RestOutlines(isArmed ? std::vector<std::string_view>{} : kCarriedSlots);
  // The rig is mirrored when it faces right.
  const Vec2 facing{rig.Object().Scale().x, 1};
  // The outlines come unmirrored from the skeleton, so the rig's horizontal scale of 1 or -1 is
  // applied to each corner.
  for (std::vector<Vec2>& part : parts) {
    for (Vec2& corner : part) corner *= facing;
  }
  return Shape::Union(parts);
}

void PlayerController::UpdateFigure() {
  if (figure) figure->SetShape(FigureOf(*anim));
  if (armedFigure) armedFigure->SetShape(FigureOf(*anim, true));
}

void PlayerController::OnEnable() {
  Subscribe(*this, {OnDonePrepareLevel, OnFreezePlayer, OnUnFreezePlayer, OnRevive, OnRestart,
                    OnUpdatePlayerStat});
}

void PlayerController::OnDisable() { Unsubscribe(*this); }

void PlayerController::Handle(const Message& message) {
  switch (message.type) {
    case OnDonePrepareLevel: SetupPlayer(); break;
    case OnFreezePlayer: Freeze(); break;
    case OnUnFreezePlayer: isFreeze = false; break;
    case OnRevive:
    // One call serves both messages; the flag is true only for `OnRevive`, which keeps him where
    // he fell.
    case OnRestart: Revive(message.type == OnRevive); break;
    case OnUpdatePlayerStat: playerAttribute = SavedPlayer().GetPlayerAttribute(); break;
    default: break;
  }
}

void PlayerController::SetupPlayer() {
  playerAttribute = SavedPlayer().GetPlayerAttribute();
  // Must be set before the event below, whose listeners may rely on it.
  maxhp = playerAttribute.hp;
  hpHealedEvent();
  if (Quests().currentQuest->id == kIntroQuest) anim->PlayAnimation("Sleep");
}

void PlayerController::Freeze() {
  // Only a walk is cut off. A harvest or an attack under way keeps its state.
  if (state == PlayerState::Moving) {
    state = PlayerState::Idle;
    PlayLoopAnimation(PlayerAnimation::Idle);
  }
  isFreeze = true;
}

void PlayerController::Update() {
  if (state == PlayerState::Dead) return;
  if (canMove) MovePlayer();
  UpdateSliderTimer();
}

void PlayerController::MovePlayer() {
  moveVector = {0, 0};
  const Vec2 stick = StickDirection();
  // Squared lengths are compared: a tilt of 0.1 gives 0.01, which is not yet above the limit.
  if (SqrLength(stick) > kSqrDeadZone && !isFreeze) {
    // Walking gives up the step in progress and lets a resource that was missed before be tried
    // again.
    stepTarget_ = nullptr;
    missedStep_ = nullptr;
    Walk(stick);
    return;
  }
  // While a step lasts, neither the stop nor the search for work below may happen.
  if (StepOn()) return;
  // Clears what velocity the body has, so that he does not drift while standing.
  rigid->velocity = {0, 0};
  EndMove();
  // The exchange sends the stop once for each walk, on its first still frame, and not again on
  // every frame after it.
  if (std::exchange(canSendMessage_, false)) Send(OnPlayerStop);
}

void PlayerController::Walk(Vec2 stick) {
  state = PlayerState::Moving;
  wasIdle_ = false;
  anim->animator->SetBool("IsIdle", false);
  // A stick at (0.3, 0.4) becomes (0.6, 0.8), so on foot he covers 5 units a second whatever the
  // tilt.
  moveVector = Normalized(stick);
  PlayLoopAnimation(PlayerAnimation::Move);
  ChangePose(stick);
  rigid->MovePosition(Position() + moveVector * speedFactor * Time::Delta());
  // Deliveries to building sites and unlocks run only while he stands, so a walking frame stops
  // all three.
  buildCor_.Stop();
  unlockCor_.Stop();
  unlockGroundCor_.Stop();
  canSendMessage_ = true;
}

void PlayerController::PlayLoopAnimation(PlayerAnimation animation) {
  anim->PlayAnimation(NameOf(animation));
}

void PlayerController::PlayAnimation(PlayerAnimation animation, float completeTime,
                                     Callback<> onComplete) {
  // `DisableAnim` may have hidden the rig.
  anim->Object().SetActive(true);
  anim->PlayDuplicatableAnimation(NameOf(animation));
  // The handle is not kept, so playing another animation does not cancel this callback. It must
  // cope with a state that has changed meanwhile.
  if (onComplete) StartRoutine(CallAfter(completeTime, std::move(onComplete)));
}

void PlayerController::ChangePose(Vec2 direction) {
  // The rigs are drawn facing left.
  const Vec2 facing{direction.x > 0 ? -1.f : 1.f, 1.f};
  // `Walk` calls this on each frame; leaving early spares the colliders a rebuild unless he really
  // turns. A direction with no horizontal part counts as left.
  if (anim->Object().Scale() == facing) return;
  anim->Object().SetScale(facing);
  UpdateFigure();
}

void PlayerController::DisableAnim() {
  animNormal->Object().SetActive(false);
  animMount->Object().SetActive(false);
}

void PlayerController::StartMount() {
  // The switch comes before the messages, because the skins are put on whichever rig `anim` is by
  // then. When he is mounted already, the switch changes little, but the messages still go out and
  // refresh skin and widget.
  SwitchCharacter(true);
  Send(OnCheckBoostHarvest);
  Send(OnUpdateCharacterSkin);
  Send(OnStartCountBoostMount);
}

void PlayerController::EndMount() {
  SwitchCharacter(false);
  // The save is reset before the skin message, since `CharacterSkinController` reads the mount's
  // skin from it.
  SavedPlayer().mountData.skin = "default";
  SavedPlayer().mountData.timeMount = 0;
  Send(OnCheckBoostHarvest);
  Send(OnUpdateCharacterSkin);
  Send(OnEndCountBoostMount);
}

void PlayerController::SwitchCharacter(bool isMounted) {
  // Speed, flag and reach are set before the early return, so they are right even when the rig is
  // already the one shown.
  speedFactor = isMounted ? kRideSpeed : kWalkSpeed;
  isMount = isMounted;
  if (reach) reach->SetShape(isMounted ? rideReach : walkReach);
  const Ref<MecanimAnimationController> next = isMounted ? animMount : animNormal;
  if (next == anim) return;

  // The new rig takes over the facing, or he could turn round on mounting.
  next->Object().SetScale(anim->Object().Scale());
  anim->Object().SetActive(false);
  anim = next;
  // A dead character stays hidden, even if his ride ends meanwhile.
  anim->Object().SetActive(state != PlayerState::Dead);
  UpdateFigure();
  // These two live on the events of a clip that has just gone with the other rig.
  if (state == PlayerState::Harvesting || state == PlayerState::Attack) state = PlayerState::Idle;
}

void PlayerController::Say(std::string term) {
  Object().Get<ShowBubbleNoti>().ShowBubble(std::move(term));
}

void PlayerController::SayHere(std::string term) {
  Object().Get<ShowBubbleNoti>().ShowBubbleHere(std::move(term));
}

void PlayerController::ShowBubble(const Sprite& sprite) {
  if (bubbleText) bubbleText->ShowIcon(sprite);
}

void PlayerController::PlayFootstep(int step) {
  audioSource->volume = kFootstepVolume;
  // The sounds are numbered from 1: step 0 plays "BarefootDirtfootsteps1" and step 4 the fifth.
  // Other steps are silent.
  if (step < 0 || step >= kFootstepSounds) return;
  AudioManager::GetSoundCharacterFootstepByAddress(fmt::format("BarefootDirtfootsteps{}", step + 1),
                                                   PlayOn(*audioSource));
}

Routine PlayerController::WaitTillDoneAnimHarvest() {
  // This only creates the routine; the caller has to start it.
  return CallAfter(kClipStandIn, {*this, [this] { OnDoneAnimHarvest(); }});
}

Routine PlayerController::WaitTillDoneAnim() {
  return CallAfter(kClipStandIn, {*this, [this] { OnDoneAnimAttack(); }});
}

}  // namespace game
