/*
 * Takes payment for a closed plot and opens it. OnBuild starts a routine that moves coins, then
 * items, from the player into the saved record in timed steps. Each step ends in CheckIfEnough,
 * which redraws the price, unlocks the plot once everything is paid, and saves. How much has been
 * paid is read from the record, so a half-paid plot continues where it stopped. Several payments
 * may run at once and share `iteration`, so conditions are tested again after each wait.
 */
#include "world/land/land_group.h"

#include <utility>

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/check_quest_script.h"
#include "world/buildings/building_parts.h"
#include "world/land/require_container_flip.h"

namespace game {
namespace {

constexpr double kCoinInterval = 0.1;
constexpr double kItemInterval = 0.2;
constexpr double kTurnInterval = 1;
constexpr double kBlockDelay = 1;

// Only whole coins are paid: a balance of 12.7 counts as 12, and 0.7 counts as nothing.
double WholeCoins() { return std::trunc(Data().Coin()); }

}  // namespace

void LandGroup::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnGameStart, KyrMessageType::OnDonePrepareLevel});
}

void LandGroup::OnDisable() { Unsubscribe(*this); }

void LandGroup::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnGameStart) Register();
  // The game may have been closed between the unlocking and its report.
  if (message.type == KyrMessageType::OnDonePrepareLevel && IsUnlocked()) CheckQuest();
}

void LandGroup::Init(std::shared_ptr<GroupCloudData> data) {
  groupCloudData = std::move(data);
  SetupGroupCloud();
}

// Brings the scene into line with the record. An open plot goes straight to its final look,
// without the particles, the delay and the `onUnlock` event that Unlock brings.
void LandGroup::SetupGroupCloud() {
  // The payment code reads the record and the price with the same row index, so this comes before
  // any other use of the rows.
  PadRows(groupCloudData->listItemRequire, listRequireItems);
  ShowProgress();
  requireContainerFlip->Object().SetActive(false);
  if (!IsUnlocked()) return onSetupLocked();
  SetActive(handleLeft, true);
  ShowOpen();
  RemoveBlocks();
}

// OnTriggerAppear shows nothing until this has set `canBuild`.
void LandGroup::SetupTut() {
  if (IsUnlocked()) return;
  canBuild = true;
  SetActive(triggerPoint, true);
  SetActive(triggerObj, true);
}

void LandGroup::OnTriggerAppear() {
  if (IsUnlocked() || !canBuild) return;
  requireContainerFlip->Object().SetActive(true);
  RestartRoutine(moveRequiredCor_, KeepTurning());
  SetActive(triggerPoint, true);
  SetActive(triggerObj, true);
}

void LandGroup::OnExitAppear() {
  // Leaving the outer zone does not hide the price while the player still counts as being in the
  // inner one.
  if (isPlayerEnter || IsUnlocked()) return;
  moveRequiredCor_.Stop();
  requireContainerFlip->Object().SetActive(false);
  SetActive(triggerPoint, false);
}

void LandGroup::MoveRequired() { requireContainerFlip->Flip(); }

// Has no end of its own: it runs until `moveRequiredCor_` is stopped. It turns before it waits, so
// the board faces the player as soon as it appears.
Routine LandGroup::KeepTurning() {
  while (true) {
    MoveRequired();
    co_await Seconds(kTurnInterval);
  }
}

void LandGroup::OnBuild(SceneObject& from) {
  if (IsUnlocked()) return;
  // With nothing left to pay, Pay would take no step and so never reach the unlocking; this goes
  // there directly.
  if (IsPaid()) return CheckIfEnough();
  StartRoutine(Pay(from));
}

Routine LandGroup::Pay(Ref<SceneObject> from) {
  // This also returns when the coins run out, so items are accepted while coins are still owed.
  co_await PayCoins(from);
  iteration.Reset();
  for (std::size_t row = 0; row < listRequireItems.size(); ++row) co_await DeliverRow(row, from);
}

bool LandGroup::CanPayCoins() const {
  return WholeCoins() > 0 && groupCloudData->coinReceive < coinRequire;
}

Routine LandGroup::PayCoins(Ref<SceneObject> from) {
  while (CanPayCoins()) {
    co_await Seconds(kCoinInterval);
    // During the wait the player may have left, spent the coins elsewhere, or covered the rest
    // through another running payment.
    if (!CanPayCoins() || !isPlayerEnter) break;
    AddCoin();
    FinishStep("Coin", *from);
  }
  // Silent if the player walked off with enough. With a price of 100 and 40 paid, 80 coins in hand
  // say nothing, while 50 bring the notice, as 100 > 90.
  if (coinRequire > groupCloudData->coinReceive + WholeCoins()) SayCoinsShort();
}

void LandGroup::SayCoinsShort() {
  PlayerController::Instance().SayHere("tut_d_nocoins");
  // The line above is spoken each time, but the event is raised only while the flag was still
  // false. OnPlayerExit clears it.
  if (!std::exchange(isCoinsShortTold_, true)) onCoinsShort();
}

void LandGroup::AddCoin() {
  double& paid = groupCloudData->coinReceive;
  // The last step is cut to what is owed: with 95 of 100 paid, a step of 8 becomes 5. The record
  // is raised before the coins are taken, so a save made by that change holds both.
  const double amount =
      std::min(iteration.NextCoins(WholeCoins(), StepSize::kSlow), coinRequire - paid);
  paid += amount;
  Data().ChangeCoin(-amount, "b_cloud");
}

std::vector<ItemsData> LandGroup::Lacking() const {
  return Shortfall(listRequireItems, groupCloudData->listItemRequire);
}

bool LandGroup::CanDeliver(std::size_t row) const {
  const ItemsData& required = listRequireItems[row];
  return Bag().Count(required.type) > 0 &&
         groupCloudData->listItemRequire[row].value < required.value;
}

Routine LandGroup::DeliverRow(std::size_t row, Ref<SceneObject> from) {
  // A copy stays valid across the waits, even if the list of the price is changed meanwhile.
  const ItemsData required = listRequireItems[row];
  iteration.Reset();
  while (CanDeliver(row)) {
    co_await Seconds(kItemInterval);
    if (!CanDeliver(row) || !isPlayerEnter) break;
    AddItemBuild(row);
    FinishStep(NameOf(required.type), *from);
  }
  const double delivered = groupCloudData->listItemRequire[row].value;
  // With 20 asked for, 12 delivered and 5 left in the bag, 17 < 20 and the shortage is told; with
  // 8 left it is not.
  if (delivered + Bag().Count(required.type) < required.value) itemsShort.Tell(required.type);
}

void LandGroup::AddItemBuild(std::size_t row) {
  if (animInOutBuilding) animInOutBuilding->PlayAnimInOut();
  const ItemsData& required = listRequireItems[row];
  const int amount = iteration.Next(Bag().Count(required.type), StepSize::kSlow);
  MoveFromBag(groupCloudData->listItemRequire[row], amount, required.value);
}

void LandGroup::FinishStep(std::string_view icon, SceneObject& from) {
  // The icon sets off first, because the check below may unlock the plot and hide the board it
  // flies to.
  FlyIcon(icon, from, requireContainerFlip->Object(), {*this, [this] { Popsound(); }});
  CheckIfEnough();
}

bool LandGroup::AreItemsPaid() const {
  return AreRowsMet(groupCloudData->listItemRequire, listRequireItems);
}

bool LandGroup::IsPaid() const {
  return AreItemsPaid() && groupCloudData->coinReceive >= coinRequire;
}

// The lock test keeps payments that finish side by side from unlocking twice. Saving comes last,
// so that the save includes the unlocking.
void LandGroup::CheckIfEnough() {
  moveRequiredCor_.Stop();
  ShowProgress();
  if (!IsUnlocked() && IsPaid()) Unlock();
  Data().SaveData();
}

void LandGroup::ShowProgress() {
  const GroupCloudData& paid = *groupCloudData;
  RequireContainerFlip& board = *requireContainerFlip;
  // The rows have to exist before the next two calls can fill them.
  board.SetupRequireContainer(listRequireItems, paid.listItemRequire, coinRequire,
                              paid.coinReceive);
  board.UpdateContent();
  board.UpdateContentcoin(coinRequire, paid.coinReceive);
}

void LandGroup::Unlock() {
  // Set before anything else, so whatever reacts to the steps below already finds the plot
  // unlocked. `onUnlock` is raised at once, while the blocks stay for another second.
  groupCloudData->isUnlock = true;
  PlayParticle();
  ShowOpen();
  StartRoutine(ClearTheWay());
  onUnlock();
}

void LandGroup::ShowOpen() {
  moveRequiredCor_.Stop();
  SetActive(triggerPoint, false);
  SetActive(triggerObj, false);
  requireContainerFlip->Object().SetActive(false);
  SetActive(repairedBridge, true);
  SetActive(unrepairedBridge, false);
  for (const Ref<ValidateCanHarvest>& resource : listvalidateMineral) resource->UnlockMineral();
}

Routine LandGroup::ClearTheWay() {
  co_await Seconds(kBlockDelay);
  RemoveBlocks();
  CheckQuest();
}

void LandGroup::RemoveBlocks() {
  for (const Ref<SceneObject>& block : listBlock) block->SetActive(false);
}

void LandGroup::CheckQuest() {
  if (auto* checkQuest = Object().Find<CheckQuestScript>()) checkQuest->CheckQuest();
}

void LandGroup::PlayParticle() {
  if (particle) particle->Play();
}

}  // namespace game
