/*
 * Runs the life cycle shared by all resources: setup from the saved record, regrowth, drops and
 * effects. StartCount stamps the record and starts the countdown; its end starts Regrow, which
 * waits until nobody stands there and then calls the subclass's Restock. Subclasses decide when a
 * resource is used up and call StartCount then. The saved stamp, not the running countdown,
 * decides when regrowth is over.
 */
#include "player/resources/mineral.h"

#include "core/audio/audio_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "core/visuals/damage_popup.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"
#include "quests/quest_controller.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace game {

namespace {

constexpr float kHearingDistance = 5;
/// How often a resource that is due to grow back looks whether the player has stepped off it.
constexpr double kStepOffCheck = 0.25;

}  // namespace

Mineral::Mineral(const MineralKind& mineralKind) : itemType(mineralKind.item), kind(mineralKind) {
  countdown_.OnCountdownEnd.AddListener(*this, [this] { OnCountDownEnd(); });
  // Without a bar the tick has nothing to update, so only the end of the countdown is listened to.
  if (kind.bar == RegrowthBar::None) return;
  countdown_.OnEverySecondCount.AddListener(
      *this, [this](TimeSpan remaining) { OnEverySecondCount(remaining); });
}

void Mineral::OnEnable() { Subscribe(*this, {KyrMessageType::OnGameStart}); }

void Mineral::OnDisable() { Unsubscribe(*this); }

void Mineral::Handle(const Message& /*message*/) {
  World().AddMineral(*this);
  audioSource->maxDistance = kHearingDistance;
}

void Mineral::ActivewGround() {
  if (scaleAnimObj) scaleAnimObj->SetScale(1);
}

void Mineral::DeactivatewGround() {
  if (scaleAnimObj) scaleAnimObj->SetScale(0);
}

void Mineral::FirstActive() {
  Log("first active");
  if (Animator* animator = scaleAnimObj ? scaleAnimObj->Find<Animator>() : nullptr) {
    animator->Play("Open");
  }
}

// Derived from the saved stamp, so closing the game does not stop the clock: harvested at 12:00
// with a regrowth of five minutes, it is due at 12:05 in any session.
DateTime Mineral::EndTime() const { return FromStamp(mineralData->timeReset) + kind.regrowth; }

// Once the end time has passed, only a record with no hit points is restocked; one that is merely
// damaged keeps its damage.
void Mineral::SetupRegrowth() {
  if (LiesAhead(EndTime())) {
    OnCountdownStart();
  } else if (mineralData->hp <= 0) {
    OnCountDownEnd();
  }
}

void Mineral::StartCount() {
  // A second call during a regrowth must not renew the stamp, which would push the end further
  // away.
  if (isCounting) return;
  mineralData->timeReset = ToStamp(Time::Now());
  OnCountdownStart();
}

void Mineral::OnCountdownStart() {
  if (std::exchange(isCounting, true)) return;
  countdown_.StartCountdown(EndTime());
}

// Counted divides the ticks seen since this countdown began, so a resumed regrowth starts from an
// empty bar. Elapsed uses the time remaining: with a regrowth of 61 and 31 remaining it shows 30 /
// 60, half full, and it is full when 1 remains.
void Mineral::OnEverySecondCount(TimeSpan remaining) {
  ++timetmp_;
  ShowBar(true, kind.bar == RegrowthBar::Counted
                    ? timetmp_ / kind.regrowth
                    : (kind.regrowth - remaining) / (kind.regrowth - 1));
}

void Mineral::OnCountDownEnd() {
  isCounting = false;
  StartRoutine(Regrow());
}

// Nothing grows onto the player, who would be caught inside it.
Routine Mineral::Regrow() {
  while (IsStoodOn()) co_await Seconds(kStepOffCheck);
  Restock();
  // Otherwise the next Counted bar would begin where this one ended.
  timetmp_ = 0;
  ShowBar(false, 0);
}

void Mineral::ShowBar(bool isShown, double share) {
  if (!canvasCount) return;
  canvasCount->fill->fillAmount = Clamp01(static_cast<float>(share));
  canvasCount->Object().SetActive(isShown);
}

void Mineral::FlyItem(int valueReceive) {
  ItemPropMineral::SpawnDrop({kind.item, valueReceive}, Object(), true,
                             {*this, [this, valueReceive] { AddItemPlayer(valueReceive); }});
}

void Mineral::AddItemPlayer(int value) { AddToBag(kind.item, value, kind.questId); }

void Mineral::AddToBag(ItemType item, int value, std::string_view questId) {
  // Whatever exceeds the room is not added: with 5 items and room for 2, the bag, the quest and
  // the popup all get 2.
  const int added = std::min(value, Bag().Room());
  Bag().AddItem(item, added);
  if (!questId.empty()) Quests().CheckQuest(questId, added, 0);
  if (kind.showsAmount) {
    AmountPopup::CreateAmountPopup(PlayerController::Instance().Position(), added);
  }
}

void Mineral::FlyToWorker(AIWorker& worker) {
  if (worker.currentMineral) worker.FlyItem(worker.currentMineral->Object(), *worker.spawnPos);
}

void Mineral::HideStages() {
  for (const Ref<SceneObject>& stage : listObjSprite) stage->SetActive(false);
}

// An index beyond the list hides every stage.
void Mineral::ShowStage(std::size_t stage) {
  for (std::size_t i = 0; i < listObjSprite.size(); ++i) listObjSprite[i]->SetActive(i == stage);
}

void Mineral::PlayFx() {
  // The hit that empties the resource shakes it but throws no particles.
  if (mineralData->hp > 0) PlayParticles();
  Shake();
}

void Mineral::PlayParticles(std::size_t first) {
  for (std::size_t i = first; i < particles.size(); ++i) particles[i]->Play();
}

void Mineral::Shake() {
  for (const Ref<Animator>& animator : anims) animator->Play("ResourceShake");
}

void Mineral::PlayReStockAnim() {
  // Needs at least one animator. It is enabled first because DisableAnimator may have switched it
  // off.
  anims.front()->SetEnabled(true);
  anims.front()->Play("ReStock");
}

void Mineral::EnableAnimator() {
  for (const Ref<Animator>& animator : anims) animator->SetEnabled(true);
}

void Mineral::DisableAnimator() {
  for (const Ref<Animator>& animator : anims) {
    // A clip that was paused halfway would leave the resource bent; at its end it costs nothing.
    if (animator->IsFinished()) animator->SetEnabled(false);
  }
}

void Mineral::PlaySoundFx() {
  if (!kind.sound.empty()) PlaySound(kind.sound, *audioSource);
}

}  // namespace game
