/*
 * Each frame shifts the player's framings vertically to keep the guide point clear of the HUD,
 * then turns touches on world buttons into clicks. The shift in force is kept in `guideLift_`,
 * which the measuring methods subtract again, so that they judge the unshifted view. A tap runs
 * from `BeginTouch` to `EndTouch` through shared touch fields, and movement in between cancels it.
 * Tutorial pans go through `MoveCam` and its routine `ComeBack`, with `isCamMoving_` admitting one
 * at a time.
 */
#include "core/camera/camera_controller.h"

#include "core/messages/message_manager.h"
#include "core/ui/anim_triggers.h"
#include "core/ui/hud_cover.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"
#include "quests/tutorials/line_path.h"
#include "world/workers/ai_worker.h"

namespace game {
namespace {

/// In pixels. A touch that moves farther is a drag.
constexpr float kTapTolerance = 0.3f;
/// World units round the guide point that its ring covers.
constexpr float kGuideRing = 1;
/// World units above the guide point that its bouncing arrow reaches.
constexpr float kGuideTop = 2.2f;
/// The share of half the view by which the framings may rise, which keeps the player well above
/// the buttons at the bottom.
constexpr float kMostLift = 0.45f;

/// The world that a villager whom the hint points at draws: his figure, and the button beside him
/// while it shows. None for any other target.
std::optional<Rect> VillagerDrawn(const SceneObject* target) {
  const auto* villager = target ? target->Find<Villager>() : nullptr;
  if (!villager || !villager->anim || !villager->anim->Object().IsActive()) return std::nullopt;
  const Skeleton& body = *villager->anim->skeleton;
  Rect drawn = body.Object().World().Apply(body.RestBounds());
  const auto* worker = dynamic_cast<const AIWorker*>(villager);
  if (worker && worker->btnWork && worker->btnWork->IsActive()) {
    const Rect face = RectTransform::Of(worker->btnWork->Child("look/canvas")).WorldRect();
    drawn = drawn.Including(face.min).Including(face.max);
  }
  return drawn;
}

/// World rectangles as a framing shows them, in screen pixels, from the corner of its view.
struct FramedView {
  Vec2 corner;
  float perUnit;

  // With the corner at (10, 5) and 100 pixels per unit, a world rectangle from (11, 6) to (12, 8)
  // becomes (100, 100) to (200, 300).
  Rect Shown(const Rect& world) const {
    return {(world.min - corner) * perUnit, (world.max - corner) * perUnit};
  }
};

/// Whether a part of the interface on the screen takes a touch at `pixel` for itself.
bool IsInterfaceAt(Vec2 pixel) {
  const SceneObject* touched = Pointer::ObjectAt(pixel);
  if (!touched) return false;
  const auto* canvas = touched->FindInParents<Canvas>();
  const auto* widget = touched->Find<Widget>();
  // An object outside any canvas, or a widget that yields to the world, leaves the touch to the
  // world button behind it.
  return canvas && canvas->IsOnScreen() && !(widget && widget->YieldsToWorld());
}

/// The world button at `pixel`, unless the interface lies over it there: the tap is the
/// interface's.
SceneObject* ButtonAt(Vec2 pixel) {
  if (IsInterfaceAt(pixel)) return nullptr;
  Collider* collider = Physics::Pick(Camera::ScreenToWorld(pixel), OnclickObj::kTag);
  return collider ? &collider->Object() : nullptr;
}

}  // namespace

Vec2 CameraController::WorldToOverlay(Vec2 position) {
  return ScreenToOverlay(Camera::WorldToScreen(position));
}

// Half the screen is floored so that odd sizes add whole pixels: a width of 1081 adds 540, not
// 540.5.
Vec2 CameraController::ScreenToOverlay(Vec2 position) {
  if (!overlayRect_) InitConstantCanvas();
  const Vec2 half = Screen::Size() / 2.f;
  return position - overlayRect_->WorldRect().Centre() +
         Vec2(std::floor(half.x), std::floor(half.y));
}

// The canvas is added under this object's parent, so the controller must have one.
void CameraController::InitConstantCanvas() {
  SceneObject& canvas =
      AddScreenCanvas(*Object().Parent(), "Constant Pixel Canvas", 0, ScaleMode::ConstantPixelSize);
  overlayRect_ = RectTransform::Of(canvas);
}

// A call made during another pan is dropped whole: its callback never runs. With a `time` of 2,
// the callback comes after 3 real seconds: 2 of looking and 1 for the way back.
void CameraController::MoveCam(SceneObject& target, Ref<SpriteRenderer> outlinable, float time,
                               Callback<> callback) {
  if (std::exchange(isCamMoving_, true)) return;
  if (outlinable) outlinable->SetEnabled(true);
  tutvcam->Object().SetPosition(target.Position());
  LinePath::Instance().StartShowPath(target);
  tutvcam->SetEnabled(true);
  StartRoutine(ComeBack(std::move(outlinable), time, std::move(callback)));
}

Routine CameraController::ComeBack(Ref<SpriteRenderer> outlinable, float time,
                                   Callback<> callback) {
  co_await RealSeconds(time);
  tutvcam->SetEnabled(false);
  co_await RealSeconds(time / 2);
  // Cleared before the callback runs, so that the callback can start the next pan.
  isCamMoving_ = false;
  if (outlinable) outlinable->SetEnabled(false);
  callback();
}

// Any other name leaves both framings as they are. `KeepGuideClear` tells the live one by whether
// `harvestvcam` is enabled.
void CameraController::ChangeCam(std::string_view camName) {
  if (camName != "player" && camName != "harvest") return;
  playervcam->SetEnabled(camName == "player");
  harvestvcam->SetEnabled(camName == "harvest");
}

float CameraController::GuideLift(const VirtualCamera& framing) const {
  const LinePath* guide = LinePath::FindInstance();
  if (!guide || !guide->IsPointShown() || !framing.follow) return 0;
  const Vec2 point = guide->triggerPoint->Position();
  const Vec2 half = framing.ViewSize() / 2.f;
  // The lift already applied is taken out, which makes the result a total and not an increment.
  // Otherwise a successful lift would find the point clear, return 0 and be undone in the next
  // frame.
  const Vec2 centre = framing.follow->Position() + framing.offset - Vec2(0, guideLift_);
  const bool isOnScreen = std::abs(point.x - centre.x) < half.x + kGuideRing &&
                          point.y - kGuideRing < centre.y + half.y;
  const HudCover* cover = HudCover::FindInstance();
  if (!isOnScreen || !cover) return 0;
  // The world height at which the HUD's lower edge lies. With the centre at 0, half the view 5 and
  // a HUD depth of 1, it is 4; a point at 3 then needs a lift of 3 + 2.2 - 4 = 1.2, within the
  // limit of 2.25.
  const float clearTop = centre.y + half.y - cover->TopDepth(2 * half.y);
  const float mostLift = kMostLift * half.y;
  const FramedView view{centre - half, Screen::Size().y / (2 * half.y)};
  const float perUnit = view.perUnit;
  const auto shown = [&view](const Rect& world) { return view.Shown(world); };
  float lift = point.y + kGuideTop - clearTop;
  if (const std::optional<Rect> villager = VillagerDrawn(guide->Target())) {
    // `TopDrop` works in pixels, so its result is divided back into world units before the larger
    // need wins.
    lift = std::max(lift, cover->TopDrop(shown(*villager)) / perUnit);
  }
  // The top has priority: the buttons at the bottom are looked at only when nothing has to come
  // out from under the HUD.
  if (lift > 0) return std::min(lift, mostLift);
  const float rise = cover->BottomRise(shown(Rect::Around(point, Vec2(2 * kGuideRing))));
  // Negative, since the framing sinks: a rise of 50 pixels at 100 per unit gives -0.5.
  return -std::min(rise / perUnit, mostLift);
}

float CameraController::StoodAtLift(const VirtualCamera& framing) const {
  const std::optional<Rect> card = KeepClearOfHud::StoodAt();
  const HudCover* cover = HudCover::FindInstance();
  if (!card || !cover || !framing.follow) return 0;
  const Vec2 half = framing.ViewSize() / 2.f;
  const Vec2 centre = framing.follow->Position() + framing.offset - Vec2(0, guideLift_);
  const FramedView view{centre - half, Screen::Size().y / (2 * half.y)};
  return std::min(cover->TopDrop(view.Shown(*card)) / view.perUnit, kMostLift * half.y);
}

void CameraController::KeepGuideClear() {
  if (!playervcam || !harvestvcam) return;
  const VirtualCamera& live = harvestvcam->IsEnabled() ? *harvestvcam : *playervcam;
  float lift = GuideLift(live);
  // Only a positive need may take part. A plain maximum with 0 would cancel a negative lift that
  // clears the bottom buttons.
  if (const float stood = StoodAtLift(live); stood > 0) lift = std::max(lift, stood);
  // Only the change is added, so the rest of each offset survives: going from 1.2 to 0.5 adds
  // -0.7. Both framings get it, because the single `guideLift_` must hold for whichever is live.
  playervcam->offset.y += lift - guideLift_;
  harvestvcam->offset.y += lift - guideLift_;
  guideLift_ = lift;
}

void CameraController::Update() {
  KeepGuideClear();
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && !BeginTouch(touch)) return;
    if (touch.phase == TouchPhase::Ended && !EndTouch(touch)) return;
    if (touch.phase == TouchPhase::Moved &&
        Distance(initialTouchPosition_, touch.position) > kTapTolerance) {
      // Moving back does not restore the tap; only a new touch does.
      isTouched_ = false;
    }
  }
}

bool CameraController::BeginTouch(const Touch& touch) {
  isTouched_ = true;
  initialTouchPosition_ = touch.position;
  SceneObject* pressed = ButtonAt(touch.position);
  if (!pressed) return true;
  if (PanelManager::Instance().IsWindowOpen()) return false;

  buttonAnim_ = pressed->Find<ButtonAnim>();
  if (buttonAnim_) {
    buttonAnim_->PlayAnimBtn();
    isJoystickHidden_ = true;
    // `GameManager` answers by resetting the joystick and making its panel transparent, so the
    // press does not also steer.
    Send(KyrMessageType::OnHideJoysticks);
  }
  return true;
}

bool CameraController::EndTouch(const Touch& touch) {
  // The button under the lifting finger gets the click, looked up afresh at that position.
  if (SceneObject* tapped = isTouched_ ? ButtonAt(touch.position) : nullptr) {
    if (PanelManager::Instance().IsWindowOpen()) return false;
    if (OnclickObj* button = tapped->Find<OnclickObj>()) button->OnClick();
  }
  // Runs after a drag too, so a pressed button is released and the joystick shown again even when
  // no click follows.
  if (const auto pressed = std::exchange(buttonAnim_, nullptr)) pressed->PlayAnimRelease();
  if (std::exchange(isJoystickHidden_, false)) Send(KyrMessageType::OnShowJoysticks);
  isTouched_ = false;
  return true;
}

}  // namespace game
