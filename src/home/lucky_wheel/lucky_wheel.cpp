/*
 * Spins a wheel to a slot that is drawn before it moves. StartAnimal draws the slot, keeps it for
 * the result window, sets the target angle and registers a looped timer. Each tick turns the wheel
 * by a step that depends on its progress; at the target the timer is stopped and the result window
 * opens. The timer pointer doubles as the flag that a spin is running.
 */
#include "home/lucky_wheel/lucky_wheel.h"

#include <cmath>
#include <numbers>

#include "core/timing/timer.h"
#include "core/ui/panel_manager.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr int kFullTurnsDegrees = 8 * 360;
constexpr float kStepSeconds = 0.01f;
/// The two colours of the rim trade places this often.
constexpr float kFlashDegrees = 40;
constexpr Color kCyan = Color::Hex(0x00f4ff);
constexpr Color kYellow = Color::Hex(0xf1ff00);

/// The degrees of the next step: the wheel gathers speed, slows from half way and creeps home.
float StepAt(float progress) {
  // One spin is one cosine period: the step starts at 5 degrees, nears 49, drops to 34 at half way
  // and ends close to 1. It stays above 0, so the target is always reached.
  const double phase = progress * 2 * std::numbers::pi;
  const auto cosine = static_cast<float>(std::cos(phase));
  if (phase < std::numbers::pi) return 27 - 22 * cosine;
  if (phase <= 1.8 * std::numbers::pi) return 18 - 16 * cosine;
  return 18 - 17 * cosine;
}

}  // namespace

std::optional<std::size_t> LuckyWheel::SlotFor(int draw) const {
  for (std::size_t i = 0; i < luckyItemList.size(); ++i) {
    // Weights are used up in order. With 10, 20 and 70, a draw of 15 leaves 5 after slot 0 and -15
    // after slot 1, which wins.
    draw -= luckyItemList[i].random;
    if (draw < 1) return i;
  }
  return std::nullopt;
}

bool LuckyWheel::IsTurning() const { return rotateTimer_ != nullptr; }

void LuckyWheel::OnClickDiamond() {
  if (IsTurning()) return;
  Log("OnClickDiamond");
  StartAnimal(false);
}

void LuckyWheel::OnClickClose() {
  if (!IsTurning()) Hide();
}

void LuckyWheel::Hide() {
  StopTimer();
  UIWindow::Hide();
}

void LuckyWheel::StartAnimal(bool /*isUseDiamond*/) {
  const std::optional<std::size_t> slot = SlotFor(Random::Range(1, 101));
  if (!slot) return;
  _sGettedLuckDraw = luckyItemList[*slot];
  // The full turns come on top of the slot's angle: slot 3 gives 3 * 45 + 2880 = 3015 degrees.
  roundToDegree_ = static_cast<float>(*slot * kSlotDegrees + kFullTurnsDegrees);
  currentDegree_ = 0;
  _roundPlane->SetRotation(0);

  StopTimer();
  const Callback<> step{*this, [this] { OnTimerRotation(); }};
  rotateTimer_ = TimerManager::Instance().Register(kStepSeconds, step, {}, /*isLooped=*/true,
                                                   /*useRealTime=*/true, this);
}

void LuckyWheel::OnTimerRotation() {
  currentDegree_ += StepAt(currentDegree_ / roundToDegree_);
  FlashLights();
  // The last step may overshoot; clamping makes the wheel stop exactly on the slot.
  currentDegree_ = std::min(currentDegree_, roundToDegree_);
  Log("{}", currentDegree_);
  _roundPlane->SetRotation(currentDegree_);
  if (currentDegree_ < roundToDegree_) return;

  for (const Ref<Image>& light : _lightImg) light->color = Color();
  StopTimer();
  OpenWindow(&PanelManager::panelReceiveLuckyWheel);
}

void LuckyWheel::FlashLights() {
  const auto flashes = Truncate<std::size_t>(currentDegree_ / kFlashDegrees);
  for (std::size_t i = 0; i < _lightImg.size(); ++i) {
    // Neighbouring lights differ in colour. At 85 degrees flashes is 2, so light 0 is yellow and
    // light 1 cyan; from 120 degrees they are swapped.
    _lightImg[i]->color = (flashes + i) % 2 == 1 ? kCyan : kYellow;
  }
}

// The manager would not cancel a timer that was registered in this very frame.
void LuckyWheel::StopTimer() {
  if (rotateTimer_) rotateTimer_->Cancel();
  rotateTimer_ = nullptr;
}

void ReceiveLuckyWheel::OnShow() {
  UIWindow::OnShow();
  const LuckyWheelItem& prize = LuckyWheel::_sGettedLuckDraw;
  info->SetText(prize.prizeInfo);
  img->SetSprite(prize.prizeIcon);
  name->SetTerm(prize.namePrize);
}

}  // namespace game
