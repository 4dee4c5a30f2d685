/*
 * Moves a station between open and resting. Only the start of a rest is stored; its end is that
 * start plus the cooldown. StartCount begins a new rest, SetupTut picks up a stored one, and the
 * end of the countdown opens the station again. SetupCart shows the parts that match isCounting,
 * so it has to run after the flag changes.
 */
#include "ads/stations/advert_station.h"

#include "core/timing/constant.h"
#include "core/utils/utils.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace game {

AdvertStation::AdvertStation(TimeSpan cooldown) : cooldown_(cooldown) {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  countdown_.OnEverySecondCount.AddListener(*this, [this](TimeSpan remaining) {
    // The clamp keeps the text within one cooldown: with a cooldown of 300, a remainder of 420
    // shows as 300 and -1 as 0.
    if (timetxt) timetxt->SetText(Utils::FormatTimeSecond(std::clamp(remaining, 0.0, cooldown_)));
  });
}

DateTime AdvertStation::StartTime() const {
  // The object's name is the key: stations of the same name share one rest, and renaming an object
  // loses sight of its stored start.
  return FromStamp(Preferences::GetFloat(Object().name));
}

void AdvertStation::SetStartTime(DateTime start) {
  Preferences::SetFloat(Object().name, ToStamp(start));
}

void AdvertStation::SetupTut() {
  // A running countdown is not started twice, and a rest whose end has passed leaves the station
  // open.
  if (!isCounting && LiesAhead(StartTime() + cooldown_)) OnCountdownStart();
  SetupCart();
}

void AdvertStation::StartCount() {
  // Stored first, because OnCountdownStart reads it back to work out the end.
  SetStartTime(Time::Now());
  OnCountdownStart();
  SetupCart();
}

void AdvertStation::OnCountdownStart() {
  isCounting = true;
  countdown_.StartCountdown(StartTime() + cooldown_);
}

void AdvertStation::OnCountDownEnd() {
  isCounting = false;
  SetupCart();
}

void AdvertStation::SetupCart() {
  for (const auto& part : {appearanceObj, triggerObj, glowParticle}) SetActive(part, !isCounting);
  for (const auto& part : {emptyObj, restObj}) SetActive(part, isCounting);
}

void AdvertStation::OnTriggerAppear() { PlayAnimation("Trigger"); }

void AdvertStation::PlayAnimation(std::string_view name, float completeTime,
                                  Callback<> onComplete) {
  if (anim) anim->PlayDuplicatableAnimation(name);
  // The callback does not depend on the animation: it is scheduled even when the station has no
  // animator.
  if (onComplete) DelayedCall(*this, completeTime, onComplete);
}

void AdvertStation::ActivewGround() {
  if (scaleAnimObj) scaleAnimObj->SetScale(1);
}

void AdvertStation::FirstActive() {
  if (!scaleAnimObj) return;
  Log("first active");
  ActivewGround();
  PlayAnimation("Open");
}

void AdvertStation::DeactivatewGround() {
  if (scaleAnimObj) scaleAnimObj->SetScale(0);
}

}  // namespace game
