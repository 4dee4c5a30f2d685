// What the player does while standing still.

#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "player/resources/mineral_big.h"
#include "world/buildings/building.h"
#include "world/factories/product_house.h"
#include "world/land/group_cloud.h"
#include "world/land/group_ground.h"
#include "world/mines/generate_house.h"
#include "world/mission_house/mission_house.h"
#include "world/storage/storage_house.h"

namespace game {

namespace {

constexpr double kDeliveryInterval = 0.1;
/// How far short of a resource's reach he may stop and still be taken to be beside it: about the
/// ground that players left between his figure and a tree or a rock when they waited for him to
/// work it.
constexpr float kStepReach = 1.5f;
/// How long he stands with nothing to do before he takes that step, so that what answers his stop
/// comes first.
constexpr double kStepSettle = 0.4;

bool AwaitsPayment(const LandGroup& group) { return !group.IsUnlocked() && group.canBuild; }

Routine CallOnceDone(const PlayerController& player, Ref<MineralBig> resource, Callback<> letGo) {
  co_await Until([&player, resource] { return !resource || !player.IsWorking(*resource); });
  letGo();
}

}  // namespace

void PlayerController::EndMove() {
  // The first still frame always idles, so that what listens for the stop comes first.
  const bool isBusy = state != PlayerState::Moving && Act();
  if (!isBusy) state = PlayerState::Idle;
  anim->animator->SetBool("IsIdle", !isBusy);
  if (!isBusy && !wasIdle_) idleSince_ = Time::Elapsed();
  wasIdle_ = !isBusy;
  if (!isBusy) ConsiderStep();
}

void PlayerController::ConsiderStep() {
  if (isFreeze || IsStickHeld() || Time::Elapsed() - idleSince_ < kStepSettle) return;
  if (Bag().CheckFullBag() || IsFigureOnAPlace()) return;
  if (PanelManager::FindInstance() && PanelManager::Instance().IsWindowOpen()) return;
  MineralBig* resource = ResourceAStepAway();
  if (!resource) return;
  stepTarget_ = *resource;
  stepEnds_ = Time::Elapsed() + kStepReach / speedFactor + kStepSettle;
}

bool PlayerController::StepOn() {
  if (!stepTarget_) return false;
  MineralBig& resource = *stepTarget_;
  const bool isReached = listMineralBig.Contains(resource);
  if (isReached || isFreeze || !resource.IsStanding() || Time::Elapsed() > stepEnds_) {
    if (!isReached) missedStep_ = resource;
    stepTarget_ = nullptr;
    return false;
  }
  Walk(resource.Position() - Position());
  return true;
}

MineralBig* PlayerController::ResourceAStepAway() const {
  // As far as his reach stretches from his feet, riding or not, and a step beyond it.
  float stretch = 0;
  for (const Vec2 corner : reach->GetShape().points) stretch = std::max(stretch, Length(corner));
  stretch += reach->GetShape().radius + kStepReach;
  const auto distance = [this](const MineralBig* resource) {
    return SqrLength(resource->Position() - Position());
  };
  MineralBig* nearest = nullptr;
  for (Collider* collider : Physics::OverlapCircle(Position(), stretch)) {
    auto* resource = collider->Object().Find<MineralBig>();
    if (!resource || !collider->IsTrigger() || !collider->Senses(*reach)) continue;
    if (!resource->IsStanding() || !resource->isAppear || !resource->HasToolAtHand()) continue;
    if (listMineralBig.Contains(*resource) || resource == missedStep_.Get()) continue;
    if (!nearest || distance(resource) < distance(nearest)) nearest = resource;
  }
  return nearest;
}

bool PlayerController::IsFigureOnAPlace() const {
  for (Collider* collider : Physics::OverlapShape(figure->GetShape(), Position())) {
    if (!collider->IsTrigger() || !collider->Senses(*figure)) continue;
    // A building that stands keeps its site's zone, which is no longer drawn: a field's lies along
    // its front row of crops.
    const auto* building = collider->Object().FindInParents<Building>();
    if (building && building->IsBuilt() && building->triggerObj.Get() == &collider->Object()) {
      continue;
    }
    return true;
  }
  return false;
}

bool PlayerController::Act() {
  using enum PlayerState;
  if (CheckCanAttack()) {
    if (Enter(Attack)) StartAttack();
  } else if (MineralBig* resource = HarvestTarget()) {
    if (Enter(Harvesting) || resource != harvested_) StartHarvest(*resource);
  } else if (CheckCanBuild()) {
    if (Enter(Building)) Build();
  } else if (CheckCanUnlock()) {
    if (Enter(Unlocking)) Unlock();
  } else if (CheckCanUnlockGround()) {
    if (Enter(Unlocking)) UnlockGround();
  } else if (CheckIfHaveProductHouse()) {
    if (Enter(GiveStorage)) WorkProductHouses();
  } else if (CheckMissionHouse()) {
    if (Enter(GiveStorage)) missionHouse->OnGive(*this);
  } else {
    return false;
  }
  return true;
}

bool PlayerController::Enter(PlayerState next) {
  if (state == next) return false;
  // Not every action has a clip of its own to end the swing of the last.
  if (state == PlayerState::Harvesting || state == PlayerState::Attack) {
    PlayLoopAnimation(PlayerAnimation::Idle);
  }
  state = next;
  return true;
}

MineralBig* PlayerController::HarvestTarget() const {
  std::vector<MineralBig*> grown = listMineralBig.All();
  if (markedInReach && !listMineralBig.Contains(*markedInReach))
    grown.push_back(markedInReach.Get());
  std::erase_if(grown, [](const MineralBig* mineral) {
    return !mineral->IsStanding() || !mineral->isAppear;
  });
  std::ranges::sort(grown, {}, [this](const MineralBig* mineral) {
    return SqrLength(mineral->Position() - Position());
  });
  // The tool is checked in that order up to the first at hand, which shows the ones locked.
  const auto workable = std::ranges::find_if(grown, &MineralBig::CheckTool);
  return workable == grown.end() ? nullptr : *workable;
}

bool PlayerController::CheckCanBuild() const {
  return listBuilding.Find(
      [](const Building& building) { return !building.IsBuilt() && building.canBuild; });
}

bool PlayerController::CheckCanUnlock() const { return listGroup.Find(AwaitsPayment); }

bool PlayerController::CheckCanUnlockGround() const { return listGroupGround.Find(AwaitsPayment); }

bool PlayerController::CheckIfHaveProductHouse() const {
  return productHouses.Find([](const ProductHouse& house) { return house.IsBuilt(); });
}

bool PlayerController::CheckMissionHouse() const { return missionHouse && missionHouse->isWorking; }

void PlayerController::StartHarvest(MineralBig& resource) {
  harvested_ = resource;
  ChangePose(resource.Position() - Position());
  PlayLoopAnimation(resource.animationType);
  anim->animator->SetFloat("MoveState", 0);
}

bool PlayerController::IsWorking(const MineralBig& resource) const {
  return state == PlayerState::Harvesting && harvested_.Get() == &resource;
}

void PlayerController::HoldWhileWorking(MineralBig& resource, Callback<> letGo) {
  StartRoutine(CallOnceDone(*this, resource, std::move(letGo)));
}

void PlayerController::HarvestBig() {
  if (state == PlayerState::Moving) return;
  if (MineralBig* resource = HarvestTarget()) resource->OnHarvest(playerAttribute.damageHarvest);
}

template <class Site>
Routine PlayerController::Deliver(const RefList<Site>* sites, Check canDeliver) {
  while ((this->*canDeliver)()) {
    co_await Seconds(kDeliveryInterval);
    if (!(this->*canDeliver)()) co_return;
    for (Site* site : sites->All()) site->OnBuild(*spawnPos);
  }
}

void PlayerController::Build() {
  RestartRoutine(buildCor_, Deliver(&listBuilding, &PlayerController::CheckCanBuild));
}

void PlayerController::Unlock() {
  RestartRoutine(unlockCor_, Deliver(&listGroup, &PlayerController::CheckCanUnlock));
}

void PlayerController::UnlockGround() {
  RestartRoutine(unlockGroundCor_,
                 Deliver(&listGroupGround, &PlayerController::CheckCanUnlockGround));
}

void PlayerController::WorkProductHouses() {
  for (ProductHouse* house : productHouses.All()) house->TakeResource(*this);
  for (ProductHouse* house : productHouses.All()) house->OnGive(*this);
}

void PlayerController::TakeStorage() {
  for (StorageHouse* house : storageHouses.All()) house->TakeStorage(*this);
}

void PlayerController::TakeGenerateHouse() {
  for (GenerateHouse* house : generateHouses.All()) house->TakeResource(*this);
}

}  // namespace game
