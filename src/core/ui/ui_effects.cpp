/*
 * Small visual effects driven by component callbacks. The canvas is refitted when enabled and
 * whenever the screen is resized, the tweened effects start anew each time their object is
 * enabled, and the scroller and the frame counter advance every frame.
 */
#include "core/ui/ui_effects.h"

#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void SCanvasAutoScale::Awake() {
  Screen::Resized().AddListener(*this, [this] { Fit(); });
}

void SCanvasAutoScale::Fit() {
  constexpr float kReferenceRatio = 9.f / 16;
  const Vec2 size = Screen::Size();
  // A 9:18 screen has a ratio of 0.5, below 0.5625, so the match is 0; a 3:4 screen has 0.75 and
  // gets 1.
  Object().Get<CanvasScaler>().SetMatch(size.x / size.y < kReferenceRatio ? 0 : 1);
}

void ShowNHide::OnEnable() {
  SceneObject& object = Object();
  KillTweens(*this);
  Sequence(*this)
      .Append(TweenFade(object, 1, 0.3f))
      .Join(TweenScale(object, 1.1f, 0.15f))
      .Append(TweenScale(object, 1, 0.15f))
      .AppendInterval(1)
      .Append(TweenFade(object, 0, 1))
      .AppendCallback([&object] { object.SetActive(false); });
}

void TweenScaleAppear::OnEnable() {
  constexpr float kSeconds = 0.5f;
  KillTweens(Object());
  Object().SetScale(0);
  TweenScale(Object(), 1, kSeconds).SetEase(Ease::InOutCubic);
}

void SMovingBG::Update() {
  Object().Get<Image>().tileOffset +=
      Vec2(horizontalSpeed, verticalSpeed + verticalOffset) * Time::Delta();
}

void ResetTrail::OnEnable() { Object().Get<TrailRenderer>().Clear(); }

void SC_FPSCounter::Update() {
  constexpr int kHighestShown = 300;
  // A delta of zero would be divided by below.
  if (Time::Delta() <= 0) return;
  ++framesDrawnInTheInterval_;
  // At a time scale of 0.5, a delta of 0.01 counts as 50 frames a second.
  framesAccumulated_ += Time::Scale() / Time::Delta();
  timeLeft_ -= Time::Delta();
  if (timeLeft_ > 0) return;

  const int rate = Truncate(framesAccumulated_ / framesDrawnInTheInterval_);
  fpsDisplay->SetText(fmt::format("{:02}", std::clamp(rate, 0, kHighestShown)));
  framesAccumulated_ = 0;
  framesDrawnInTheInterval_ = 0;
  timeLeft_ = UpdateInterval;
}

}  // namespace game
