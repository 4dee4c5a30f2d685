#pragma once

#include "world/buildings/building.h"

namespace game {

/// A worker house. Building it employs its worker; its button opens the list of all workers.
class AiBuilding : public Building {
 public:
  Ref<AIWorker> aiWorker;

  void UpgradeBtn() override;
  void CheckIfEnough() override;
};

/// Has the storage house, on whose object it sits, bring the first worker.
class SpawnFirstWorker : public Component {
 public:
  Ref<AiWorkerFlex> aiWorkerFlex;

  void SetupFirstWorker();
};

}  // namespace game
