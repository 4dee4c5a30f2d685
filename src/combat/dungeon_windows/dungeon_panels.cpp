/*
 * Runs the windows and the gate by which the player enters and leaves the dungeon. The free
 * entries and the start of the refill period are kept in the save, not in the window, so reopening
 * it carries on from them. OnEnable resumes a running period or refills and begins a new one, and
 * the countdown does the same when it ends. A click spends an entry or asks for an advert, and
 * both ways meet in Enter.
 */
#include "combat/dungeon_windows/dungeon_panels.h"

#include "ads/max_ads_controller.h"
#include "core/flow/scene_controller.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "core/ui/panel_manager.h"
#include "core/utils/utils.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "quests/quest_controller.h"

namespace game {
namespace {

constexpr int kFreeEntries = 2;
constexpr TimeSpan kRefillPeriod = 6 * 60 * Constant::kMinute;
constexpr float kExitDelay = 0.15f;
constexpr float kRestingSwirl = 1;
constexpr float kInvitingSwirl = 2;

}  // namespace

DateTime InDungeonPanel::StartTime() { return FromStamp(Saved().timeResetGetinDun); }

void InDungeonPanel::SetStartTime(DateTime time) { Saved().timeResetGetinDun = ToStamp(time); }

void InDungeonPanel::ResetAds() { Saved().freeGetinDunCount = kFreeEntries; }

void InDungeonPanel::Awake() {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  countdown_.OnEverySecondCount.AddListener(
      *this, [this](TimeSpan remaining) { OnEverySecondCount(remaining); });
}

void InDungeonPanel::OnEnable() {
  // For a period begun at 10:00, opening the window at 15:00 counts down to 16:00, while opening
  // it at 17:00 refills at once and begins a new period there.
  LiesAhead(StartTime() + kRefillPeriod) ? OnCountdownStart() : OnCountDownEnd();
  SetupPanel();
}

void InDungeonPanel::OnCountdownStart() { countdown_.StartCountdown(StartTime() + kRefillPeriod); }

void InDungeonPanel::OnCountDownEnd() {
  // The refill sets the count instead of adding to it, so neither unused entries nor missed
  // periods pile up.
  ResetAds();
  SetupPanel();
  StartCount();
}

void InDungeonPanel::StartCount() {
  SetStartTime(Time::Now());
  countdown_.StartCountdown(Time::Now() + kRefillPeriod);
}

void InDungeonPanel::OnEverySecondCount(TimeSpan remaining) {
  txtTime->SetText(fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(remaining),
                               Utils::GetMinutes(remaining), Utils::GetSeconds(remaining)));
}

void InDungeonPanel::SetupPanel() {
  const bool isFree = Saved().freeGetinDunCount >= 1;
  txtcount->SetText(std::to_string(Saved().freeGetinDunCount));
  countobj->SetActive(isFree);
  imgbtnFree->Object().SetActive(isFree);
  imgbtnAds->Object().SetActive(!isFree);
}

void InDungeonPanel::OnClickBtn() {
  // The window can still be clicked while it closes, and a second click would spend another entry.
  if (IsClosing()) return;
  // Entering by advert leaves the count as it is, and Enter is handed over as the callback.
  if (Saved().freeGetinDunCount < 1) return WatchAdvert(*this, "getin_ad", [this] { Enter(); });
  --Saved().freeGetinDunCount;
  Enter();
}

void InDungeonPanel::Enter() {
  Quests().CheckQuest("q_e_dungeon");
  SceneController::Instance().LoadScene(kDungeonScene);
  Hide();
}

void OutDungeonPanel::MoveToWorld() {
  if (IsClosing()) return;
  Hide();
  // The switch belongs to the controller, since this window may be gone by then.
  SceneController& scenes = SceneController::Instance();
  DelayedCall(scenes, kExitDelay, [&scenes] { scenes.LoadScene(kWorldScene); });
}

void DungeonGate::MoveToDungeon() {
  SetSwirlSpeed(kInvitingSwirl);
  // A window that is already closing does not count as open, so a player who steps back and
  // returns quickly gets a new one.
  const bool isOpen = panel_ && !panel_->IsClosing();
  // One who is on the way in already would pay for a second entry.
  if (isOpen || !SceneController::Instance().CanLoadScene()) return;
  panel_ = OpenWindow(&PanelManager::panelGetInDun).Get<InDungeonPanel>();
}

void DungeonGate::MoveOutDungeon() {
  SetSwirlSpeed(kRestingSwirl);
  if (panel_) panel_->Hide();
  // Dropping the reference lets the next MoveToDungeon open a window of its own.
  panel_ = nullptr;
}

void DungeonGate::SetSwirlSpeed(float speed) {
  if (anim) anim->animator->SetFloat("speed", speed);
}

}  // namespace game
