/*
 * Fills a window with a row per appeared worker and keeps the rows in step with the workers' saved
 * records. SetupPanel makes the rows and hands them their workers; after that a row redraws itself
 * from the record, on OnUpdateManageAi or when it is enabled again.
 */
#include "world/workers/panel_manage_worker.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "quests/panels/tut_panel.h"
#include "world/workers/ai_building_panel.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace game {

void VillagerItem::OnEnable() {
  // A row that has no worker yet has nothing to draw, so the check below leaves the first drawing
  // to SetupItem.
  Subscribe(*this, {KyrMessageType::OnUpdateManageAi});
  // The list is hidden while a worker's window is open, and misses the changes made there.
  if (aiWorker) UpdateItem();
}

void VillagerItem::OnDisable() { Unsubscribe(*this); }

void VillagerItem::Handle(const Message& message) {
  if (message.type == KyrMessageType::OnUpdateManageAi) UpdateItem();
}

void VillagerItem::SetupItem(AIWorker& worker) {
  aiWorker = worker;
  nametxt->SetTerm(worker.ainame);
  if (worker.workerAva) ava->sprite = worker.workerAva;
  UpdateItem();
}

// Needs `aiWorker` to be set. Without a chosen item the icon is hidden and the record's type is
// not read.
void VillagerItem::UpdateItem() {
  const AIWorkerData& record = *aiWorker->aIWorkerData;
  iconResource->Object().SetActive(record.isChoosedItem);
  if (record.isChoosedItem) LoadIcon(*iconResource, NameOf(record.itemsData.type));
  infotxt->SetTerm(record.isChoosedItem ? "UI_villager_status_2" : "UI_villager_status_1");
}

void VillagerItem::OnClickBtn() {
  // A row lives in the list.
  AiBuildingPanel::OpenOver(*aiWorker, *Object().FindInParents<PanelManageWorker>());
}

// Uses the same `isAppear` test as SetupPanel; the two must change together, or the count no
// longer matches the list.
int PanelManageWorker::CountRows() {
  const std::vector<AIWorker*> workers = World().aiWorkers.All();
  const auto hasAppeared = [](const AIWorker* worker) { return worker->aIWorkerData->isAppear; };
  return static_cast<int>(std::count_if(workers.begin(), workers.end(), hasAppeared));
}

void PanelManageWorker::SetupPanel() {
  for (AIWorker* worker : World().aiWorkers.All()) {
    // Workers without a row are kept here too, so an index into `aiWorkers` does not fit
    // `villagerItems`.
    aiWorkers.emplace_back(worker);
    if (!worker->aIWorkerData->isAppear) continue;
    auto& row = content->Instantiate(worker->id, villagerItemTemplate).Get<VillagerItem>();
    row.SetupItem(*worker);
    villagerItems.emplace_back(row);
  }
  CheckTutPanel();
}

void PanelManageWorker::CheckTutPanel() {
  const QuestData* quest = SavedPlayer().FindQuest("q_si_stone");
  if (!quest || !quest->isunlock || quest->isComplete) return;
  PanelManager& panels = PanelManager::Instance();
  SceneObject& lesson = panels.CreatePanel(panels.tutPanelAiBuilding, *panels.tutPanelContainer);
  lesson.Get<TutPanelAiBuilding>().panelManageWorker = this;
}

// Goes through the rows, so workers who have not appeared keep their assignment.
void PanelManageWorker::OnClickRemoveAll() {
  for (const Ref<VillagerItem>& row : villagerItems) {
    row->aiWorker->OnRemoveWorking();
    row->UpdateItem();
  }
}

}  // namespace game
