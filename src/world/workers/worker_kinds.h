#pragma once

#include "world/workers/ai_worker.h"

namespace game {

/// A worker who starts every level as a gatherer of one item, and says so.
class AIWorkerSpecialist : public AIWorker {
 public:
  void Init(std::shared_ptr<AIWorkerData> data) override;
  void SetupAIWorker() override;
  void FlyItem(SceneObject& from, SceneObject& to) override;

 protected:
  AIWorkerSpecialist(ItemType item, const char* animation, const char* greeting)
      : item_(item), animation_(animation), greeting_(greeting) {}

 private:
  void PlayAnimWorking() override;
  bool ResetsStepSize() const override { return false; }

  ItemType item_;
  const char* animation_;
  const char* greeting_;
};

struct AIWorkerStone : AIWorkerSpecialist {
  AIWorkerStone() : AIWorkerSpecialist(ItemType::Rock, "Dig", "I will help you collect stones!") {}
};

struct AIWorkerTree : AIWorkerSpecialist {
  AIWorkerTree() : AIWorkerSpecialist(ItemType::Wood, "Chop", "I will help you collect woods!") {}
};

/// A worker who gathers whatever the player chooses, and can carry several items at once.
class AiWorkerFlex : public AIWorker {
 public:
  void CheckState() override;
  void FlyItem(SceneObject& from, SceneObject& to) override;
  /// Rebuilds its list from the selection of the type that it gathers.
  void SetSelectItem();

 private:
  void PlayAnimWorking() override;
  ItemsData& CurrentItem() override;
  bool IsHarvestable(const Mineral& mineral) const override;
  void Unload(Building& storageHouse) override;
};

/// Passes the events of the work clips on; it sits on the object of the worker's animator.
class AIWorkerAnimEvent : public Component {
 public:
  Event<> harvestBig;
  Event<> doneAnimHarvestBig;

 private:
  void Awake() override;
};

}  // namespace game
