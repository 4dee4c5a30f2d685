#pragma once

#include "world/buildings/building.h"

namespace game {

/// The tile of one row of the storage house's stock.
class ItemStorage : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> txt;

  void SetupItem(const ItemsData& itemsData);
};

/// Where the workers unload, and the player collects what they have gathered.
class StorageHouse : public Building {
 public:
  Ref<Label> capacitytxt;
  /// The board over the built house.
  Ref<SceneObject> infoObj;
  /// Stands in for the tiles while the house is empty.
  Ref<SceneObject> capacityObj;
  /// The parent of the tiles.
  Ref<SceneObject> content;
  Template itemStorageTemplate;
  /// One for each row of the stock.
  std::vector<Ref<ItemStorage>> itemStorages;

  static int CapacityAt(double level) { return Truncate(15 * level + 50); }

  void UpgradeBtn() override;
  void Init(std::shared_ptr<BuildingData> data) override;
  void SetupBuilding() override;
  void OnPlayerEnter(Collider& other) override;
  void OnPlayerExit(Collider& other) override;
  void CheckIfEnough() override;
  /// One step of a worker's deposit.
  void OnAIStoring(AIWorker& aIWorker) override;
  void OnAIStoring(AiWorkerFlex& aiWorkerFlex) override;
  /// Also refreshes the capacity's label.
  int GetMaxStorage() override;
  int GetCurrentValue() override { return TotalCount(buildingData->itemsDatas); }
  bool CheckIfCanStore() override;
  void AddItemToPlayer(ItemsData& playerItemdata, ItemsData& buildingItemdata) override;
  void AddItemToBuilding(ItemsData& playerItemdata, ItemsData& buildingItemdata) override;

  void SetupItemStorage();
  void TakeStorage(PlayerController& player);
  bool CheckCanTakeStorage(PlayerController& player) const;
  void CheckShowAlert();
  /// Clears the alert of a house that has room again, and calls back the workers who wait for it.
  void AnnounceRoom();

 private:
  static void CheckBtn();
  int Room();
  void Deposit(ItemsData& load);
  Routine TakeLoop(Ref<PlayerController> player);
  Routine TakeRow(Ref<PlayerController> player, std::size_t row);
};

}  // namespace game
