/*
 * Takes a building from an unbuilt site to a standing one. Init adopts the saved record, whose
 * isAppear flag then decides which objects are shown. The appear zone shows and hides the cost or
 * the button, while the build zone sets isPlayerEnter, which a delivery needs to go on. OnBuild
 * starts a coroutine that walks the cost row by row, moves items from the bag into the record and
 * calls CheckIfEnough after each step. The cost, uiRequires and the record's rows share one index,
 * so Init must run before any delivery.
 */
#include "world/buildings/building.h"

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/bubble_text.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "player/player_controller.h"
#include "quests/check_quest_script.h"
#include "world/buildings/building_parts.h"
#include "world/buildings/item_require.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr double kButtonDelay = 0.65;
constexpr double kDeliveryInterval = 0.2;
constexpr float kBubbleDelay = 2;

}  // namespace

void Building::OnEnable() {
  using enum KyrMessageType;
  Subscribe(*this, {OnGameStart, OnCheckAds, OnPlayerStop});
}

void Building::OnDisable() { Unsubscribe(*this); }

void Building::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnGameStart) World().AddBuilding(*this);
  if (message.type == KyrMessageType::OnCheckAds) CheckShowAd();
  if (message.type == KyrMessageType::OnPlayerStop) CheckPlayerStop();
}

void Building::ActivewGround() {
  if (scaleAnimObj) scaleAnimObj->SetScale(1);
}

void Building::FirstActive() {
  Log("first active");
  Animator* animator = scaleAnimObj ? scaleAnimObj->Find<Animator>() : nullptr;
  if (animator) animator->Play("Open");
}

void Building::DeactivatewGround() {
  if (scaleAnimObj) scaleAnimObj->SetScale(0);
}

void Building::UpgradeBtn() { OpenWindow(&PanelManager::mainHousePanel); }

void Building::Init(std::shared_ptr<BuildingData> data) {
  buildingData = std::move(data);
  // Comes before SetupBuilding, because RefreshRequirements reads the record at every index of the
  // cost. A record with one row for a cost of three gets two empty ones.
  PadRows(buildingData->listItemRequire, listRequireItems);
  SetupBuilding();
  if (auto* skin = Object().Find<ChangeSkinBuilding>()) skin->SetupSkin(false);
}

void Building::SetupBuilding() {
  RefreshRequirements();
  ShowLook();
  // An unbuilt site does not get its build zone here; SetupTut switches that on once building is
  // allowed.
  if (IsBuilt()) SetActive(triggerObj, true);
}

void Building::ShowLook() {
  SetActive(unbuildObj, !IsBuilt());
  SetActive(buildObj, IsBuilt());
  SetActive(footprint, IsBuilt());
  for (const Ref<itemRequire>& row : uiRequires) row->Object().SetActive(!IsBuilt());
  // The cost is only ever hidden here. Showing it is left to the appear zone and SetupTut, so that
  // it comes up only with the player near.
  if (IsBuilt()) SetActive(requireContainer, false);
}

void Building::SetupTut() {
  if (!IsBuilt()) {
    // The player may be standing here already when the quest comes up.
    if (!canBuild && isPlayerTrigger) SetActive(requireContainer, true);
    canBuild = true;
    SetActive(triggerObj, true);
  }
  SetActive(appearObj, true);
}

void Building::OnTriggerAppear() {
  isPlayerTrigger = true;
  if (IsBuilt()) {
    isShowBtn = true;
    // Coming back in starts the wait afresh.
    RestartRoutine(showingBtn_, ShowBtn());
  } else if (canBuild) {
    SetActive(requireContainer, true);
  }
}

Routine Building::ShowBtn() {
  co_await Seconds(kButtonDelay);
  // The flag is read again after the wait: a player who left within the 0.65 seconds has had it
  // cleared by OnExitAppear, and the button stays hidden.
  if (isShowBtn && AreButtonsUnlocked()) SetActive(btnOpenPopup, true);
}

bool Building::AreButtonsUnlocked() { return SavedPlayer().IsQuestComplete("q_b_mainHouse"); }

void Building::OnExitAppear() {
  isPlayerTrigger = false;
  // While he is still in the build zone, the cost and the button stay up.
  if (isPlayerEnter) return;
  isShowBtn = false;
  if (!IsBuilt()) {
    SetActive(requireContainer, false);
    if (canBuild) SetActive(circleUnlock, false);
  }
  SetActive(btnOpenPopup, false);
}

void Building::OnPlayerEnter(Collider& other) {
  isPlayerEnter = true;
  PlayerController& player = PlayerController::Of(other);
  player.listBuilding.Add(*this);
  // A zone that comes up under him, as a door does where he paid the last of the site, answers
  // the stop that he made before it was there.
  if (player.HasStopped() && AnswersAStopMadeBeforeItsDoor()) CheckPlayerStop();
}

void Building::OnPlayerExit(Collider& other) {
  // Ends the running deliveries: DeliverRow reads the flag after each wait and breaks off before
  // it moves anything more.
  isPlayerEnter = false;
  PlayerController::Of(other).listBuilding.Remove(*this);
  // The next visit starts again with a step of 1.
  iteration.Reset();
  itemsShort.Forget();
}

void Building::OnBuild(SceneObject& from) {
  if (!buildingData->listItemRequire.empty()) StartRoutine(Deliver(from));
}

Routine Building::Deliver(Ref<SceneObject> from) {
  // Rows are tried in order, and one that cannot be finished does not hold up the next, so a
  // player without the first item can still bring the second.
  for (std::size_t row = 0; row < listRequireItems.size(); ++row) co_await DeliverRow(row, from);
  // A cost that was met without a step, because it is 0 or has been lowered, completes here.
  if (!IsBuilt() && canBuild && RefreshRequirements()) CheckIfEnough();
  // Not while he is told what is still short and led to where it is to be had: the advert would
  // hide both.
  if (Lacking().empty()) OfferInterstitial(kGiveAdPlacement);
}

Routine Building::DeliverRow(std::size_t row, Ref<SceneObject> from) {
  // A copy, because a reference into the vector would not survive a change of the list while the
  // coroutine is suspended.
  const ItemsData required = listRequireItems[row];
  iteration.Reset();
  while (CanDeliver(row)) {
    co_await Seconds(kDeliveryInterval);
    // Everything is checked again after the wait. Several deliveries can run at once, so another
    // may have emptied the bag, met the row or finished the building in the meantime.
    if (!CanDeliver(row) || !isPlayerEnter || !from) break;
    AddItemBuild(BagStack(required.type), buildingData->listItemRequire[row], required);
    Fly(required.type, *from, uiRequires[row]->Object());
    CheckIfEnough();
    // The items have left the bag: whatever happens next, the site keeps them.
    Data().SaveData();
  }
  const double missing =
      static_cast<double>(required.value) - buildingData->listItemRequire[row].value;
  // Silent when the bag could cover the rest. With a cost of 10 and 6 delivered, 4 are missing: a
  // bag with 3 is reported, one with 5 is not, even if the player walked off midway.
  if (Bag().Count(required.type) < missing) itemsShort.Tell(required.type);
}

std::vector<ItemsData> Building::Lacking() const {
  return Shortfall(listRequireItems, buildingData->listItemRequire);
}

bool Building::CanDeliver(std::size_t row) const {
  const ItemsData& required = listRequireItems[row];
  // The built check stops the other deliveries as soon as one of them completes the site.
  return !IsBuilt() && Bag().Count(required.type) > 0 &&
         buildingData->listItemRequire[row].value < required.value;
}

void Building::AddItemBuild(const ItemsData& playerItemdata, ItemsData& buildingItemdata,
                            const ItemsData& itemsRequire) {
  // A row saved under an older cost may name another item.
  buildingItemdata.type = itemsRequire.type;
  // MoveFromBag takes from the stack that the row's own type names, so the type has to be set
  // first. The step is cut to what the row still needs: at 9 of 10, a step of 3 moves 1.
  MoveFromBag(buildingItemdata, iteration.Next(playerItemdata.value, StepSize::kFast),
              itemsRequire.value);
}

bool Building::RefreshRequirements() {
  bool isEnough = true;
  // Does not stop at the first short row, since each row's display has to be refreshed as well. A
  // cost without rows counts as met.
  for (std::size_t row = 0; row < listRequireItems.size(); ++row) {
    const ItemsData& received = buildingData->listItemRequire[row];
    uiRequires[row]->SetupItem(listRequireItems[row], received);
    if (received.value < listRequireItems[row].value) isEnough = false;
  }
  return isEnough;
}

void Building::CheckIfEnough() {
  if (RefreshRequirements()) {
    // Sets the built flag, which keeps Deliver from completing the site a second time after its
    // loop.
    FinishConstruction();
    SetActive(btnOpenPopup, true);
    if (auto* skin = Object().Find<ChangeSkinBuilding>()) skin->SetupSkin(false);
    ShowBubbleLater();
    CheckQuest();
  }
  Data().SaveData();
}

void Building::FinishConstruction() {
  PlayParticle();
  // Must precede ShowLook, which reads this flag to choose between the site and the building.
  buildingData->isAppear = true;
  ShowLook();
  PlayAnimation("Upgrade");
}

void Building::CheckQuest() {
  if (checkQuest) checkQuest->CheckQuest();
}

void Building::CheckQuestAds(double value) {
  if (checkQuestAds) checkQuestAds->CheckQuestValue(value);
}

void Building::AddItemToPlayer(ItemsData& /*playerItemdata*/, ItemsData& /*buildingItemdata*/) {
  Popsound();
}

void Building::AddItemToBuilding(ItemsData& /*playerItemdata*/, ItemsData& /*buildingItemdata*/) {
  Popsound();
}

void Building::Fly(ItemType type, SceneObject& from, SceneObject& to) {
  FlyIcon(NameOf(type), from, to, {*this, [this] { Popsound(); }});
}

void Building::PlayParticle() {
  if (particle) particle->Play();
}

void Building::ShowBubble() {
  if (bubbleText) bubbleText->Show();
}

void Building::ShowBubbleLater() {
  DelayedCall(*this, kBubbleDelay, [this] { ShowBubble(); }, Clock::Real);
}

void Building::PlayAnimation(std::string_view animation, float completeTime,
                             Callback<> onComplete) {
  // Without an animation controller, onComplete is dropped too, so nothing essential may depend on
  // it.
  if (!anim) return;
  anim->Object().SetActive(true);
  anim->PlayDuplicatableAnimation(animation);
  // The callback follows completeTime, not the real end of the clip; the two match only if the
  // caller passes the clip's length.
  if (onComplete) DelayedCall(*this, completeTime, std::move(onComplete));
}

void Building::PlayLoopAnimation(PlayerAnimation animation) {
  if (anim) anim->PlayAnimation(NameOf(animation));
}

}  // namespace game
