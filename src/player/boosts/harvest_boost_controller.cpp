/*
 * Runs one tool's boost from a start stamp in the save, so the time also passes while the
 * component is disabled. Enabling it works out the end from the stamp and either resumes the
 * countdown or sends the end. Both ways lead through `ApplySpeed`, which sets the tool's pace from
 * `isCounting`.
 */
#include "player/boosts/harvest_boost_controller.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "player/player_controller.h"

namespace game {

namespace {

constexpr float kNormalSpeed = 1.65f;
constexpr float kBoostedSpeed = 3.3f;

}  // namespace

HarvestBoostController::HarvestBoostController(const Kind& kind) : kind_(kind) {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  countdown_.OnEverySecondCount.AddListener(*this, [this](TimeSpan remaining) {
    // The share runs from 1 down to 0: a quarter of the duration left gives 0.25.
    Send(kind_.messages.tick, {static_cast<float>(remaining / kind_.duration), remaining});
  });
}

void HarvestBoostController::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnCheckBoostHarvest});
  if (LiesAhead(EndTime())) {
    OnCountdownStart();
  } else {
    OnCountDownEnd();
  }
}

void HarvestBoostController::OnDisable() {
  Unsubscribe(*this);
  countdown_.StopCountdown();
}

void HarvestBoostController::Handle(const Message& /*message*/) { ApplySpeed(); }

DateTime HarvestBoostController::EndTime() const {
  return FromStamp(Saved().*kind_.start) + kind_.duration;
}

void HarvestBoostController::StartCount() {
  // The stamp must be saved first, because `OnCountdownStart` reads the end back from it through
  // `EndTime`.
  Saved().*kind_.start = ToStamp(Time::Now());
  OnCountdownStart();
}

void HarvestBoostController::OnCountdownStart() {
  // The flag is set before `ApplySpeed` reads it, and before the countdown starts, whose end would
  // clear it again.
  isCounting = true;
  Send(kind_.messages.start);
  ApplySpeed();
  countdown_.StartCountdown(EndTime());
}

void HarvestBoostController::OnCountDownEnd() {
  isCounting = false;
  Send(kind_.messages.end);
  ApplySpeed();
}

void HarvestBoostController::ApplySpeed() {
  const PlayerController& player = Object().Get<PlayerController>();
  // Both rigs get the value, the hidden one included, so the pace does not depend on which is
  // shown.
  for (const auto& character : {player.animNormal, player.animMount}) {
    character->animator->SetFloat(kind_.speedParameter, isCounting ? kBoostedSpeed : kNormalSpeed);
  }
}

}  // namespace game
