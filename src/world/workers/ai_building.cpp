#include "world/workers/ai_building.h"

#include "ads/firebase_service_controller.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "world/workers/panel_manage_worker.h"
#include "world/workers/worker_kinds.h"

namespace game {

void AiBuilding::UpgradeBtn() {
  OpenWindow(&PanelManager::PanelManageWorker).Get<PanelManageWorker>().SetupPanel();
  Analytics().BuildingActive("worker_house");
}

void AiBuilding::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  SetActive(btnOpenPopup, true);
  // Ahead of the report, which may save: no save holds the house without its worker.
  aiWorker->Employ();
  CheckQuest();
}

void SpawnFirstWorker::SetupFirstWorker() {
  aiWorkerFlex->Employ();
  Data().SaveData();
}

}  // namespace game
