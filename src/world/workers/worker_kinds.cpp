/*
 * Fills in the steps that AIWorker leaves to its kinds. A specialist has its item, clip and
 * greeting fixed at construction, while the flexible worker rebuilds its resource list from the
 * saved selections at each CheckState and takes clip and icon from the current resource.
 */
#include "world/workers/worker_kinds.h"

#include "core/save/data_controller.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "player/resources/mineral.h"
#include "world/buildings/building.h"

namespace game {

void AIWorkerSpecialist::Init(std::shared_ptr<AIWorkerData> data) {
  AIWorker::Init(std::move(data));
  if (!isStorageFull) ShowBubble(greeting_, true);
}

void AIWorkerSpecialist::SetupAIWorker() {
  // The item comes first, so that the shared setup already runs with it.
  SetGatheredType(item_);
  AIWorker::SetupAIWorker();
}

void AIWorkerSpecialist::FlyItem(SceneObject& from, SceneObject& to) {
  FlyIcon(NameOf(item_), from, to);
}

void AIWorkerSpecialist::PlayAnimWorking() { anim->PlayAnimation(animation_); }

void AiWorkerFlex::CheckState() {
  SetSelectItem();
  if (aIWorkerData->isChoosedItem) {
    CheckDestination();
  } else {
    GoIdle();
  }
}

void AiWorkerFlex::SetSelectItem() {
  // Without this, a type that no selection matches would leave the former list standing.
  listMineral.clear();
  for (const MineralSelection& selection : Saved().playerStorage.mineralSelections) {
    if (selection.itemType == aIWorkerData->itemsData.type) SelectMinerals(selection);
  }
}

void AiWorkerFlex::FlyItem(SceneObject& from, SceneObject& to) {
  if (currentMineral) FlyIcon(NameOf(currentMineral->itemType), from, to);
}

// Unlike FlyItem, this needs `currentMineral` to be set.
void AiWorkerFlex::PlayAnimWorking() {
  const PlayerAnimation animation = currentMineral->animationType;
  if (animation != PlayerAnimation::None) anim->PlayAnimation(NameOf(animation));
}

ItemsData& AiWorkerFlex::CurrentItem() {
  // Makes sure that the lookup below finds a row to dereference. A change of type leads to another
  // row, so the earlier load stays in its own.
  EnsureRow(aIWorkerData->listItemsData, aIWorkerData->itemsData.type);
  return *FindStack(aIWorkerData->listItemsData, aIWorkerData->itemsData.type);
}

bool AiWorkerFlex::IsHarvestable(const Mineral& mineral) const {
  return mineral.isAppear && !mineral.isCounting;
}

void AiWorkerFlex::Unload(Building& storageHouse) {
  storageHouse.OnAIStoring(*this);
  FlyItem(*spawnPos, storageHouse.Object());
}

void AIWorkerAnimEvent::Awake() {
  Animator& animator = Object().Get<Animator>();
  animator.On("harvest", *this, [this] { harvestBig(); });
  animator.On("harvest_end", *this, [this] { doneAnimHarvestBig(); });
}

}  // namespace game
