#pragma once

#include "world/buildings/production_building.h"

namespace game {

struct ExchangeCanvas;

struct FactoryKind {
  ItemType input;
  ItemType output;
  ProducerKind producer;
  /// Counts what the player takes.
  const char* quest;
};

/// A factory: it takes a raw item in its give zone and hands out a good in its take zone.
class ProductHouse : public ProductionBuilding {
 public:
  explicit ProductHouse(const FactoryKind& kind);

  Ref<ExchangeCanvas> exchangeCanvas;
  Ref<SceneObject> givePoint;
  Ref<SceneObject> takePoint;
  /// What one exchange uses up of each input row.
  std::vector<int> costPerExchange{1};
  bool isEnterTake = false;
  bool isEnterGive = false;

  const FactoryKind& Kind() const { return kind_; }
  /// Of the input, and likewise of the output.
  static int CapacityAt(double level) { return Truncate(2 * level + 12); }

  void Init(std::shared_ptr<BuildingData> data) override;
  void OnPlayerEnter(Collider& other) override;
  void OnPlayerExit(Collider& other) override;
  void CheckIfEnough() override;
  int GetMaxValue() override { return CapacityAt(buildingData->level); }
  /// Once built, what its input row still has room for.
  std::vector<ItemsData> Lacking() const override;
  void AddItemToPlayer(ItemsData& playerItemdata, ItemsData& buildingItemdata) override;
  void AddItemToBuilding(ItemsData& playerItemdata, ItemsData& buildingItemdata) override;
  bool CheckIfContinueCount() override;
  void UpdateUI() override;
  void CheckShowAlert() override;
  /// Its take pad holds all it can, so it has stopped.
  bool IsFullOfGoods();

  void OnPlayerEnterGive(Collider& other);
  void OnPlayerExitGive(Collider& other);
  void OnPlayerEnterTake(Collider& other);
  void OnPlayerExitTake(Collider& other);
  // The player calls both at every stop; each runs only in its own zone.
  void TakeResource(PlayerController& player);
  void OnGive(PlayerController& player);
  bool CheckCanGive(const PlayerController& player) const;
  bool CheckCanTake(PlayerController& player) const;

 protected:
  virtual void OnGiveStart();
  virtual void OnGiveEnd() {}
  /// Runs in the completion, ahead of the quest's report.
  virtual void OnBuilt() {}

 private:
  void Produce(int periods) override;
  Image& ProgressFill() override;
  bool CanExchange(std::size_t row);
  void ExchangeItem(std::size_t row);
  void ShowWorks();

  Routine OnGiveCor(Ref<PlayerController> player);
  bool CanGiveStep(const PlayerController& player, std::size_t row);
  /// Puts one step of the bag's stack into the input's row `row`.
  void GiveStep(PlayerController& player, std::size_t row);
  Routine TakeLoop(Ref<PlayerController> player);
  Routine OnTake(Ref<PlayerController> player, std::size_t row);

  FactoryKind kind_;
  /// Fills the input, and tops it up while the player stays.
  RoutineHandle giving_;
};

}  // namespace game
