/*
 * Runs a guided press as a loop: SetupPanel widens the highlight and locks the button, ShowStep
 * waits and asks FindSpot for the control, MoveHighlight closes in on it, and OnclickTut calls
 * Press and starts over. A spot with no active control ends the loop by destroying the panel.
 */
#include "quests/panels/tut_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace game {

namespace {

constexpr Vec2 kWideOpen{2000, 2000};
constexpr float kStepDelay = 0.5f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void TutPanel::SetupPanel() {
  fakeButton->interactable = false;
  hand->SetActive(false);
  highlight->SetSize(kWideOpen);
  StartRoutine(ShowStep());
}

Routine TutPanel::ShowStep() {
  co_await RealSeconds(kStepDelay);
  const Spot spot = FindSpot();
  if (spot.control && spot.control->IsActive()) {
    MoveHighlight(*spot.control, spot.size);
  } else {
    Object().Destroy();
  }
}

void TutPanel::MoveHighlight(const SceneObject& to, Vec2 size) {
  const auto* frame = to.Find<RectTransform>();
  const Vec2 centre = frame ? frame->WorldRect().Centre() : to.Position();
  fakeButton->interactable = false;
  highlight->Object().SetPosition(centre);
  hand->SetPosition(centre);
  hand->SetActive(true);
  // For a target width of 200 the highlight is 1100 wide halfway, at 0.25 seconds. The button
  // unlocks only at the end, so a tap during the shrink does not press.
  TweenValue(*this, kShrinkSeconds,
             [this, size](float share) { highlight->SetSize(Lerp(kWideOpen, size, share)); })
      .SetEase(Ease::Linear)
      .OnComplete(*this, [this] { fakeButton->interactable = true; });
}

void TutPanel::OnclickTut() {
  Log("clicked tut");
  // The window may have gone since the highlight was placed.
  if (FindSpot().control) Press();
  SetupPanel();
}

}  // namespace game
