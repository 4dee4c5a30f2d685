/*
 * Repairs a ship level by level with items from the bag. The saved level picks both the cost list
 * and the delivered rows, which are matched by index. When the player stops inside, Deliver moves
 * items row by row and saves after each step; once the rows are met, CompleteLevel moves on to the
 * next level and closes building until SetupTut opens it again. A finished ship shows its button
 * in place of the requirements.
 */
#include "world/ship/ship.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/bubble_text.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "player/player_controller.h"
#include "quests/check_quest_script.h"
#include "world/buildings/item_require.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr double kStepInterval = 0.1;
constexpr double kButtonDelay = 0.65;
/// How long the ship bounces when a level is complete.
constexpr float kRepairSeconds = 0.6f;

}  // namespace

void Ship::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnGameStart, KyrMessageType::OnPlayerStop});
}

void Ship::OnDisable() { Unsubscribe(*this); }

void Ship::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnGameStart) World().AddShip(*this);
  if (message.type == KyrMessageType::OnPlayerStop) CheckPlayerStop();
}

void Ship::Init(std::shared_ptr<ShipData> data) {
  shipData = std::move(data);
  // The level is used as an index, so a saved value out of range is brought back first.
  shipData->level = std::clamp(shipData->level, 0, maxlevel);
  const std::vector<ListItemData>& costs = listRequireItems.list;
  std::vector<ListItemData>& delivered = shipData->listItemRequire.list;
  // Only ever grows: a save with 2 levels against 3 costs gains an empty one, and the padding
  // below then gives it rows to match the cost.
  if (delivered.size() < costs.size()) delivered.resize(costs.size());
  for (std::size_t level = 0; level < costs.size(); ++level) {
    PadRows(delivered[level].list, costs[level].list);
  }
  SetupBuilding();
}

const std::vector<ItemsData>& Ship::Required() const {
  // `at` throws when the level has no cost list, so test IsFinished before calling this or
  // Delivered.
  return listRequireItems.list.at(shipData->level).list;
}

std::vector<ItemsData>& Ship::Delivered() const {
  return shipData->listItemRequire.list.at(shipData->level).list;
}

std::vector<ItemsData> Ship::Lacking() const {
  return IsFinished() ? std::vector<ItemsData>() : Shortfall(Required(), Delivered());
}

void Ship::SetupBuilding() {
  if (anim) anim->SetMachineSkin(std::to_string(shipData->level));
  if (IsFinished()) return requireContainer->Object().SetActive(false);
  requireContainer->ResetContainer();
  requireContainer->SetupRequireContainer(Required(), Delivered());
}

void Ship::SetupTut() {
  if (!IsFinished()) {
    canBuild = true;
    SetActive(triggerObj, true);
    // A player already in the trigger came while building was closed, so the requirements are
    // shown to him now.
    if (isPlayerTrigger) requireContainer->Object().SetActive(true);
  }
  if (canBuild) SetActive(appearObj, true);
}

void Ship::OnTriggerAppear() {
  isPlayerTrigger = true;
  if (IsFinished()) {
    PlayAnimation("Trigger");
    isShowBtn = true;
    StartRoutine(ShowBtn());
  } else if (canBuild) {
    requireContainer->Object().SetActive(true);
  }
  RemarkOnFirstRepair();
}

Routine Ship::ShowBtn() {
  co_await Seconds(kButtonDelay);
  // OnExitAppear clears the flag, so a player who left during the delay gets no button.
  if (isShowBtn && SavedPlayer().IsQuestComplete("q_b_mainHouse")) SetActive(btnOpenPopup, true);
}

void Ship::OnExitAppear() {
  isPlayerTrigger = false;
  // While the player still counts as inside, the button and the requirements stay.
  if (isPlayerEnter) return;
  isShowBtn = false;
  SetActive(btnOpenPopup, false);
  if (IsFinished()) return;
  requireContainer->Object().SetActive(false);
  SetActive(circleUnlock, false);
}

void Ship::OnPlayerExit(Collider& /*other*/) {
  isPlayerEnter = false;
  iteration.Reset();
  itemsShort.Forget();
}

void Ship::CheckPlayerStop() {
  if (isPlayerEnter && canBuild && !IsFinished() && !Delivered().empty()) OnBuild();
}

void Ship::OnBuild() {
  if (!IsFinished()) StartRoutine(Deliver());
}

bool Ship::CanDeliver(std::size_t row) const {
  const ItemsData& required = Required()[row];
  return Bag().Count(required.type) > 0 && Delivered()[row].value < required.value;
}

Routine Ship::Deliver() {
  const int level = shipData->level;
  for (std::size_t row = 0; row < Required().size(); ++row) {
    const ItemsData required = Required()[row];
    iteration.Reset();
    while (CanDeliver(row)) {
      // Building was closed meanwhile, so this stops without the completion check.
      if (!canBuild) co_return;
      co_await Seconds(kStepInterval);
      // Another delivery may have completed the level meanwhile.
      if (shipData->level != level) co_return;
      // The wait may have emptied the bag or filled the row, and the player may have walked off.
      // Leaving the loop still leads to the check at the end, so what was delivered counts.
      if (!CanDeliver(row) || !isPlayerEnter) break;
      DeliverStep(row);
      // The items have left the bag: whatever happens next, the ship keeps them.
      Data().SaveData();
    }
    const double delivered = Delivered()[row].value;
    // With 10 required, 4 delivered and 3 in the bag, 7 falls short and the item is named. The sum
    // is a double, so large counts cannot overflow.
    if (delivered + Bag().Count(required.type) < required.value) itemsShort.Tell(required.type);
  }
  CheckIfEnough();
}

void Ship::DeliverStep(std::size_t row) {
  const ItemsData& required = Required()[row];
  const int amount = iteration.Next(Bag().Count(required.type), StepSize::kFast);
  MoveFromBag(Delivered()[row], amount, required.value);
  requireContainer->SetupRequireContainer(Required(), Delivered());
  requireContainer->UpdateContent();
  FlyIcon(NameOf(required.type), PlayerController::Instance().Object(),
          requireContainer->listItemRequire[row]->Object(), {*this, [this] { Popsound(); }});
}

void Ship::CheckIfEnough() {
  if (!IsFinished() && AreRowsMet(Delivered(), Required())) CompleteLevel();
  // Saved whether or not the level was completed.
  Data().SaveData();
}

void Ship::CompleteLevel() {
  PlayParticle();
  // Must run before the level goes up: the quest at index 0 belongs to completing level 0.
  CheckQuest();
  ++shipData->level;
  iteration.Reset();
  CheckPlayerStop();
  // After the increment, so that the skin and the rows are those of the new level.
  SetupBuilding();
  RemarkOnFirstRepair();
  requireContainer->Object().SetActive(false);
  canBuild = false;
  PlayAnimation("Update", kRepairSeconds, {*this, [this] { PlayAnimation("Trigger"); }});
  // Comes last, when the new level is set and building is closed; if a listener calls SetupTut,
  // nothing here undoes it.
  onRepaired();
}

void Ship::RemarkOnFirstRepair() const {
  // Holds from the first completion until the second, so the line is also said on each approach in
  // between.
  if (shipData->level == 1) PlayerController::Instance().Say("tut_d_boat");
}

void Ship::CheckQuest() {
  // There may be fewer quests than levels; a level without one is passed over.
  if (shipData->level < std::ssize(checkQuests)) checkQuests[shipData->level]->CheckQuest();
}

void Ship::PlayParticle() {
  if (particle) particle->Play();
}

void Ship::ShowBubble() {
  if (bubbleText) bubbleText->Show();
}

void Ship::PlayAnimation(std::string_view animation, float completeTime, Callback<> onComplete) {
  // Without an animator `onComplete` is dropped as well, so nothing essential may depend on it.
  if (!anim) return;
  anim->PlayDuplicatableAnimation(animation);
  if (onComplete) DelayedCall(*this, completeTime, std::move(onComplete));
}

void Ship::PlayLoopAnimation(PlayerAnimation animation) {
  if (anim) anim->PlayAnimation(NameOf(animation));
}

}  // namespace game
