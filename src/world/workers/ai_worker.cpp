/*
 * Runs a worker's round: walk to a mineral, harvest, carry the load to the storage house, start
 * again. CheckDestination picks the next leg, SetOff enters the moving state after a short delay,
 * and Update notices the arrival and starts working or storing. Load, employment and choice of
 * resource live in the saved aIWorkerData, while the state and the running coroutines belong to
 * the object. A worker turned away by a full house waits beside it until OnStorageTaken wakes him.
 * Halt comes before each new leg, since a coroutine left running could still change the state.
 */
#include "world/workers/ai_worker.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_grid.h"
#include "engine/tween/tween.h"
#include "player/resources/mineral.h"
#include "world/buildings/building.h"
#include "world/workers/ai_building_panel.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr double kSetOffDelay = 0.05;
constexpr double kDepositInterval = 0.1;
constexpr double kButtonDelay = 0.65;
/// How long he waits by his button for a tap.
constexpr double kWaitForATap = 6;
/// Between the places of villagers who wait at the full storehouse, and from the first to its pad:
/// wider than their buttons and the pad.
constexpr float kWaitingGap = 1.6f;

}  // namespace

// A tool of level 5 gives 5 * 0.1 + 1 = 1.5.
float GetDamage(const AIWorkerStat& stat) { return static_cast<float>(stat.levelTool) * 0.1f + 1; }

// A bag of level 2 holds 2 * 15 + 25 = 55.
int GetMaxStorage(const AIWorkerStat& stat) { return Truncate(stat.levelBag * 15.0 + 25); }

double GetPriceTool(const AIWorkerStat& stat) {
  // Level 3 costs 3 * 200 + 250 = 850; from level 150 on the price stays at 30,250.
  return std::min(stat.levelTool, 150) * 200.0 + 250;
}

double GetPriceBag(const AIWorkerStat& stat) { return std::min(stat.levelBag, 125) * 400.0 + 300; }

void AIWorker::OnEnable() {
  using enum KyrMessageType;
  Subscribe(*this, {OnGameStart, OnMineralRestore, OnStorageTaken});
}

void AIWorker::OnDisable() { Unsubscribe(*this); }

void AIWorker::Handle(const Message& message) {
  using enum KyrMessageType;
  if (message.type == OnGameStart) World().AddAIWorker(*this);
  if (message.type != OnMineralRestore && message.type != OnStorageTaken) return;
  // One who was turned away by the full house and is still on his way to wait beside it is
  // waiting too, so that he stops saying that it is full as soon as it has room.
  const bool isIdle = state == AIWorkerState::Idle && !settingOff_.IsRunning();
  // During the delay of SetOff the state may still read Idle, so the running coroutine is what
  // tells a worker about to leave from one at rest.
  const bool isWaiting = isIdle || (isStorageFull && state == AIWorkerState::MovingToStore);
  if (isWaiting && aIWorkerData->isAppear && aIWorkerData->isChoosedItem) CheckState();
}

void AIWorker::Init(std::shared_ptr<AIWorkerData> data) {
  aIWorkerData = std::move(data);
  // Read before anything can halt him, because Halt sets the agent's speed to 0 and StartMoving
  // restores it from this copy.
  maxSpeed = agent->maxSpeed;
  SetupAIWorker();
}

void AIWorker::SetupAIWorker() {
  SetActive(objAppear, aIWorkerData->isAppear);
  if (!aIWorkerData->isAppear) return;
  TurnOnAnimation();
  CheckState();
}

void AIWorker::Employ() {
  // Set first, as SetupAIWorker returns early for a worker who has not appeared.
  aIWorkerData->isAppear = true;
  SetupAIWorker();
  ShowBubble("tut_d_villager_1", true);
}

void AIWorker::Assign(ItemType type) {
  aIWorkerData->isChoosedItem = true;
  SetGatheredType(type);
  GoIdle();
  CheckState();
}

void AIWorker::SetGatheredType(ItemType type) {
  ItemsData& load = aIWorkerData->itemsData;
  if (load.type == type) return;
  // Switching from 12 wood to apples moves the 12 wood to the list and starts apples at 0. The
  // wood still takes up room in the bag and is unloaded with the rest.
  if (load.value > 0) AddToStack(aIWorkerData->listItemsData, load.type, load.value);
  load = {type, 0};
}

void AIWorker::SelectMinerals(const MineralSelection& selection) {
  listMineral.clear();
  for (const auto& record : selection.minerals) {
    // The save lists ids; a mineral that the world does not have at present is skipped.
    if (Mineral* mineral = World().minerals.Find(record->id)) listMineral.emplace_back(mineral);
  }
}

void AIWorker::LeaveSelections() {
  for (MineralSelection& selection : Saved().playerStorage.mineralSelections) {
    // Compared by id and not by pointer, so that another record object of the same worker is
    // removed too.
    std::erase_if(selection.aiSelected,
                  [this](const auto& record) { return record->id == aIWorkerData->id; });
  }
}

void AIWorker::OnRemoveWorking() {
  LeaveSelections();
  aIWorkerData->isChoosedItem = false;
  GoIdle();
  CheckState();
}

void AIWorker::Halt() {
  // Stopped so that a pending SetOff cannot put him back into a moving state after he has been
  // halted.
  settingOff_.Stop();
  storing_.Stop();
  agent->ClearDestination();
  agent->maxSpeed = 0;
}

void AIWorker::GoIdle() {
  Halt();
  state = AIWorkerState::Idle;
  currentMineral = nullptr;
  anim->PlayAnimation("Idle");
}

void AIWorker::CheckDestination() {
  Halt();
  currentMineral = FindNearestMineral();
  // The order matters: work comes before unloading, so he leaves with a partial load just when no
  // mineral is to be had. CheckIfCanStore also sets isStorageFull, on which the third branch
  // depends.
  if (CheckIfCanWork()) {
    HeadFor(*currentMineral->aiPos, AIWorkerState::MovingToMineral);
  } else if (CheckIfCanStore()) {
    HeadFor(*World().storageHouse->circleUnlock, AIWorkerState::MovingToStore);
  } else if (IsTurnedAwayElsewhere()) {
    // He waits at the full storehouse, where what he says about it is seen beside it, and not by
    // his work, which may be out of sight or behind a tree.
    HeadFor(WaitingPlace(), AIWorkerState::MovingToStore);
  } else {
    GoIdle();
  }
}

bool AIWorker::IsTurnedAwayElsewhere() const {
  // The flag is tested first because WaitingPlace needs a house, and the flag is set after one was
  // found. Being within 0.8 of the place counts as there, which keeps him from setting off to it
  // again and again.
  return isStorageFull && Distance(Position(), WaitingPlace()) > kWaitingGap / 2;
}

Vec2 AIWorker::WaitingPlace() const {
  const std::vector<AIWorker*> workers = World().aiWorkers.All();
  const auto order = static_cast<int>(std::ranges::find(workers, this) - workers.begin());
  // Beside the pad in turn to the left and the right, never on it, where the player steps.
  const float side = order % 2 == 0 ? -1.f : 1.f;
  // Workers 0 and 1 stand 1.6 to the left and right of the pad, workers 2 and 3 stand 3.2 away,
  // and so on.
  const auto steps = static_cast<float>(order / 2 + 1);
  const Vec2 pad = World().storageHouse->circleUnlock->Position();
  const Vec2 place = pad + Vec2{side * steps * kWaitingGap, 0};
  NavGrid* grid = NavGrid::Current();
  return grid ? grid->NearestReachable(Position(), place) : place;
}

Mineral* AIWorker::FindNearestMineral() const {
  Mineral* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Ref<Mineral>& mineral : listMineral) {
    if (!mineral || mineral->isCounting || !mineral->isAppear || mineral->onlyForPlayer) continue;
    const float distance = Distance(Position(), mineral->Position());
    // Of two minerals at the same distance, the later in the list wins. With none left the result
    // is null.
    if (distance > nearestDistance) continue;
    nearest = mineral.Get();
    nearestDistance = distance;
  }
  return nearest;
}

void AIWorker::HeadFor(SceneObject& target, AIWorkerState movingState) {
  agent->SetTarget(&target);
  StartMoving(movingState);
}

void AIWorker::HeadFor(Vec2 place, AIWorkerState movingState) {
  agent->SetDestination(place);
  StartMoving(movingState);
}

void AIWorker::StartMoving(AIWorkerState movingState) {
  agent->maxSpeed = maxSpeed;
  settingOff_ = StartRoutine(SetOff(movingState));
}

Routine AIWorker::SetOff(AIWorkerState movingState) {
  co_await RealSeconds(kSetOffDelay);
  // Until now the state of the leg before has stood, which is why Update and Handle also ask
  // whether settingOff_ is running.
  state = movingState;
  anim->PlayAnimation("Move");
  ChangePose(agent->Destination().value_or(Position()) - Position());
}

void AIWorker::Update() {
  FaceAhead();
  const bool isMoving =
      state == AIWorkerState::MovingToStore || state == AIWorkerState::MovingToMineral;
  // Called in every state, so that the agent's stop is lifted once he is no longer walking.
  WaitWhileAsked(isMoving && !settingOff_.IsRunning());
  if (!isMoving || settingOff_.IsRunning() || !agent->HasReachedDestination()) return;
  if (state == AIWorkerState::MovingToStore) {
    Store();
  } else {
    StartWorking();
  }
}

void AIWorker::WaitWhileAsked(bool isWalking) {
  // A button that walks off with him is hard to tap: he waits where he is while it shows, until
  // it is tapped or for a while, as the player may only be passing or stand at the storehouse.
  const bool isAsked = isWalking && btnWork && btnWork->IsActive() && !isAnswered_ &&
                       Time::Elapsed() - buttonShownAt_ < kWaitForATap;
  // Acting on a change alone keeps the animation from being restarted in each frame.
  if (isAsked == agent->isStopped) return;
  agent->isStopped = isAsked;
  if (isWalking) anim->PlayAnimation(isAsked ? "Idle" : "Move");
}

void AIWorker::StartWorking() {
  Halt();
  state = AIWorkerState::Working;
  // A small mineral is harvested at once, without the working animation. A missing one takes the
  // same way, on which Working falls through to CheckState.
  if (!currentMineral || currentMineral->isSmall) {
    Working();
    return;
  }
  ChangePose(currentMineral->Position() - Position());
  PlayAnimWorking();
}

bool AIWorker::IsAtWork() const {
  return state == AIWorkerState::Working && !settingOff_.IsRunning();
}

void AIWorker::Working() {
  // Drops a call that arrives after he has been sent elsewhere.
  if (!IsAtWork()) return;
  if (CheckIfCanWork()) {
    currentMineral->EnableAnimator();
    currentMineral->OnAIHarvest(GetDamage(), *this);
    // Tested again because the harvest may have cleared it. With a large mineral he stays at work,
    // and DoneAnimWorking decides about the next stroke; after a small one he looks for something
    // new.
    if (!currentMineral || !currentMineral->isSmall) return;
  }
  CheckState();
}

void AIWorker::DoneAnimWorking() {
  if (!IsAtWork()) return;
  if (CheckIfCanWork()) {
    PlayAnimWorking();
  } else {
    CheckState();
  }
}

bool AIWorker::IsHarvestable(const Mineral& mineral) const { return mineral.mineralData->hp > 0; }

// More than a query: success also takes back the complaint about the full house, and a full bag or
// a spent mineral puts him in the idle pose.
bool AIWorker::CheckIfCanWork() {
  if (!currentMineral) return false;
  if (CaculateTotal() >= GetMaxStorage() || !IsHarvestable(*currentMineral)) {
    anim->PlayAnimation("Idle");
    return false;
  }
  ClearStorageFull();
  return true;
}

bool AIWorker::CheckIfCanStore() {
  anim->PlayAnimation("Idle");
  Building* house = World().storageHouse.Get();
  // Nothing to unload or no finished house is not the same as a full one, so isStorageFull is left
  // alone.
  if (CaculateTotal() <= 0 || !house || !house->IsBuilt()) return false;
  if (house->CheckIfCanStore()) {
    ClearStorageFull();
    return true;
  }
  // Said when the house is first found full, and not again at each later check.
  if (!isStorageFull) ShowBubble("tut_d_villager_2", false);
  isStorageFull = true;
  return false;
}

void AIWorker::ClearStorageFull() {
  if (isStorageFull) HideBubble();
  isStorageFull = false;
}

int AIWorker::CaculateTotal() const {
  return AddSaturated(aIWorkerData->itemsData.value, TotalCount(aIWorkerData->listItemsData));
}

int AIWorker::GetMaxStorage() const { return game::GetMaxStorage(Saved().aIWorkerStat); }

float AIWorker::GetDamage() const { return game::GetDamage(Saved().aIWorkerStat); }

void AIWorker::AddItem(int value) {
  // With 22 of 25 carried, a harvest of 5 adds 3 and the rest is lost. A bag that is already over
  // its limit adds nothing.
  const int room = Truncate(static_cast<double>(GetMaxStorage()) - CaculateTotal());
  CurrentItem().value += std::max(0, std::min(value, room));
}

void AIWorker::FlyItem(SceneObject& from, SceneObject& to) { FlyIcon("r_001", from, to); }

void AIWorker::Store() {
  Halt();
  state = AIWorkerState::Storing;
  storing_ = StartRoutine(StoreCor());
}

Routine AIWorker::StoreCor() {
  const Ref<Building> house = World().storageHouse;
  while (CheckIfCanStore()) {
    co_await Seconds(kDepositInterval);
    // Checked again after the wait, in which other workers may have filled the house.
    if (CheckIfCanStore()) Unload(*house);
  }
  if (ResetsStepSize()) house->iteration.Reset();
  CheckState();
}

void AIWorker::Unload(Building& storageHouse) {
  storageHouse.OnAIStoring(*this);
  FlyItem(*spawnPos, storageHouse.Object());
}

void AIWorker::OnClickBtn() {
  // Ends his wait by the button, so he walks on while the window is open.
  isAnswered_ = true;
  AiBuildingPanel::Open(*this);
}

void AIWorker::OnTriggerAppear() {
  if (!aIWorkerData->isAppear) return;
  isShowBtn = true;
  // Restarted, so that a player who comes back quickly waits the full delay and two runs do not
  // overlap.
  RestartRoutine(showingBtn_, ShowBtn());
}

Routine AIWorker::ShowBtn() {
  co_await Seconds(kButtonDelay);
  // The player may have left during the delay.
  if (!isShowBtn) co_return;
  SetActive(btnWork, true);
  buttonShownAt_ = Time::Elapsed();
}

void AIWorker::OnExitAppear() {
  isShowBtn = false;
  // Forgotten when the player leaves, so that the next visit stops him again.
  isAnswered_ = false;
  SetActive(btnWork, false);
}

void AIWorker::TurnOnHand() {
  SetActive(objAppear, true);
  SetActive(tutHand, true);
}

void AIWorker::TurnOnAnimation() { anim->Object().SetActive(true); }

void AIWorker::TurnOffAnimation() { anim->Object().SetActive(false); }

void AIWorker::PlayAnimation(std::string_view animation, float completeTime,
                             Callback<> onComplete) {
  TurnOnAnimation();
  anim->PlayDuplicatableAnimation(animation);
  // Runs after the time the caller gives, whatever the length of the animation.
  if (onComplete) DelayedCall(*this, completeTime, std::move(onComplete));
}

}  // namespace game
