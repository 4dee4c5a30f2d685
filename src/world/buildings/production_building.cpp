/*
 * Runs production in periods, each measured from a start stamp in the building's record.
 * StartCount stamps the moment and starts the countdown; its end produces one yield and starts the
 * next period if CheckIfContinueCount allows. DelayEnable does the same for time that passed since
 * the saved stamp. Subclasses supply the yield, the counter and the condition for going on.
 */
#include "world/buildings/production_building.h"

#include "ads/firebase_service_controller.h"
#include "core/timing/constant.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/ui/image.h"
#include "world/upgrades/building_upgrade_panel.h"

namespace game {
namespace {

/// Selects the countdown that ticks in every frame.
constexpr float kTickInterval = 0.05f;

}  // namespace

ProductionBuilding::ProductionBuilding(const ProducerKind& kind) : producer_(kind) {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  countdown_.OnEverySecondCount.AddListener(
      *this, [this](TimeSpan remaining) { OnEverySecondCount(remaining); });
}

DateTime ProductionBuilding::StartTime() const { return FromStamp(buildingData->timeReset); }

void ProductionBuilding::UpgradeBtn() {
  OpenWindow(producer_.panel).Get<BuildingUpgradePanel>().SetupPanel(*this);
}

void ProductionBuilding::Init(std::shared_ptr<BuildingData> data) {
  Building::Init(std::move(data));
  World().*producer_.slot = this;
  ProgressFill().fillAmount = 0;
}

void ProductionBuilding::DelayEnable() {
  if (!IsBuilt()) return;
  const DateTime end = StartTime() + producer_.period;
  if (LiesAhead(end)) {
    // Resumes from the saved start, so the part of the period that has already passed still
    // counts.
    OnCountdownStart(StartTime());
    return;
  }
  Produce(std::max(0, Truncate((Time::Now() - end) / producer_.period)));
  OnCountDownEnd();
}

void ProductionBuilding::HandleUpdateEvent() {
  if (IsBuilt() && CheckIfContinueCount()) StartCount();
}

void ProductionBuilding::ShowNewLevel() {
  HandleUpdateEvent();
  UpdateUI();
  CheckShowAlert();
}

void ProductionBuilding::StartCount() {
  // A second start would move the stamp and put off the yield of the running period.
  if (isCounting_) return;
  // The period runs from the exact moment: the stamp may be off by more than a whole period.
  const DateTime now = Time::Now();
  buildingData->timeReset = ToStamp(now);
  OnCountdownStart(now);
}

void ProductionBuilding::ForgetIdleTime() {
  // A running period keeps its stamp, or its progress would be lost.
  if (!isCounting_) buildingData->timeReset = ToStamp(Time::Now());
}

void ProductionBuilding::LogActivity() const {
  Analytics().BuildingActive(producer_.analyticsName);
}

void ProductionBuilding::OnCountdownStart(DateTime start) {
  isCounting_ = true;
  if (anim) anim->PlayAnimation("TriggerLoop");
  countdown_.StartCountdown(start + producer_.period, kTickInterval);
}

void ProductionBuilding::OnEverySecondCount(TimeSpan remaining) {
  // The countdown ends when one second is left, so that is when the bar is full.
  const TimeSpan period = producer_.period;
  // With a period of 60, 30 seconds left give 30/59, about 0.51, and 1 second left gives 59/59.
  ProgressFill().fillAmount = Clamp01(static_cast<float>((period - remaining) / (period - 1)));
}

void ProductionBuilding::OnCountDownEnd() {
  // Must be cleared before StartCount, which returns at once while a period is counted.
  isCounting_ = false;
  // Comes before CheckIfContinueCount, so that the decision to go on is made after this yield.
  Produce(1);
  UpdateUI();
  CheckShowAlert();
  if (CheckIfContinueCount()) {
    StartCount();
  } else {
    PlayAnimation("Idle");
  }
  ProgressFill().fillAmount = 0;
}

}  // namespace game
