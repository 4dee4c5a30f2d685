/*
 * Keeps a ride as a start stamp and a total length in the save, and counts down to their sum. A
 * grant only changes the saved length and skin; `StartCount` has to follow for the countdown to
 * take it up. The player controller does the actual mounting and dismounting.
 */
#include "player/boosts/mount_controller.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "player/player_controller.h"

namespace game {

namespace {

MountData& Ride() { return SavedPlayer().mountData; }

}  // namespace

MountController::MountController() {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  countdown_.OnEverySecondCount.AddListener(*this, [](TimeSpan remaining) {
    Send(KyrMessageType::OnCountingBoostMount,
         {Clamp01(static_cast<float>(remaining) / Ride().timeMount), remaining});
  });
}

// A ride begun at 1000 with a length of 300 ends at 1300; a grant of 60 moves that to 1360.
DateTime MountController::EndTime() { return FromStamp(Saved().timeMount) + Ride().timeMount; }

void MountController::OnEnable() {
  if (LiesAhead(EndTime())) {
    OnCountdownStart();
  } else {
    OnCountDownEnd();
  }
}

void MountController::UpdateMountData(const MountData& grant) {
  Ride().timeMount += grant.timeMount;
  Ride().skin = grant.skin;
  Send(KyrMessageType::OnUpdateSpriteBoostMount);
  Data().SaveData();
}

void MountController::StartCount() {
  // A running ride keeps its stamp. A new one here would give back the time already ridden.
  if (!isCounting) Saved().timeMount = ToStamp(Time::Now());
  OnCountdownStart();
}

void MountController::StartFirstCount() {
  if (!isCounting) StartCount();
}

void MountController::OnCountdownStart() {
  isCounting = true;
  Log("mount");
  // Mounting comes first, because a countdown with no time left ends the ride inside its start.
  Object().Get<PlayerController>().StartMount();
  countdown_.StartCountdown(EndTime());
}

void MountController::OnCountDownEnd() {
  isCounting = false;
  // `EndMount` also sets the saved length to zero, so the next grant does not add to a ride that
  // is over.
  Object().Get<PlayerController>().EndMount();
}

}  // namespace game
