#pragma once

#include "world/buildings/production_building.h"

namespace game {

struct GenerateValue;

/// A mine: it makes one item a period out of nothing, and hands its stock to whoever walks in.
class GenerateHouse : public ProductionBuilding {
 public:
  GenerateHouse(ItemType item, const ProducerKind& kind) : ProductionBuilding(kind), item_(item) {}

  Ref<GenerateValue> generateValue;

  ItemType Item() const { return item_; }
  static int CapacityAt(double level) { return Truncate(10 * level + 20); }

  void Init(std::shared_ptr<BuildingData> data) override;
  void OnTriggerAppear() override;
  void OnPlayerEnter(Collider& other) override;
  void OnPlayerExit(Collider& other) override;
  void CheckIfEnough() override;
  int GetMaxGenerate() override { return CapacityAt(buildingData->level); }
  void AddItemToPlayer(ItemsData& playerItemdata, ItemsData& buildingItemdata) override;
  bool CheckIfContinueCount() override;
  void UpdateUI() override;
  void CheckShowAlert() override;

  void TakeResource(PlayerController& player);
  bool CheckCanTake(PlayerController& player) const;

 protected:
  /// The end of the completion, when production has begun.
  virtual void OnBuilt();
  virtual bool TakesAtOnce() const { return false; }

 private:
  void Produce(int periods) override;
  Image& ProgressFill() override;
  void GenerateResource(ItemsData& row, int amount);
  Routine TakeLoop(Ref<PlayerController> player);
  Routine OnTake(Ref<PlayerController> player, std::size_t row);

  ItemType item_;
};

}  // namespace game
