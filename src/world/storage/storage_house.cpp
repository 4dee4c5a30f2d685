/*
 * Holds the stock that workers bring and the player takes away, and redraws its tiles and capacity
 * label after each move. Workers deposit through OnAIStoring, one step for each call. For the
 * player, TakeLoop keeps starting TakeRow coroutines, whose steps move items into the bag. Both
 * directions change the rows in buildingData and then call SetupItemStorage, which derives the
 * display from them. Room made by taking is announced with OnStorageTaken, which wakes the waiting
 * workers.
 */
#include "world/storage/storage_house.h"

#include <fmt/core.h>

#include "ads/firebase_service_controller.h"
#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/label.h"
#include "player/player_controller.h"
#include "world/buildings/building_parts.h"
#include "world/upgrades/building_upgrade_panel.h"
#include "world/workers/ai_building.h"
#include "world/workers/worker_kinds.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// A new routine for each row starts this often, and each takes a step every `kTakeInterval`.
constexpr double kTakeLoopInterval = 0.1;
// Being longer than the loop's interval, this lets routines pile up: after one second about ten
// run for a row that still has stock, so it drains faster the longer the player stays.
constexpr double kTakeInterval = 0.4;

}  // namespace

void ItemStorage::SetupItem(const ItemsData& itemsData) {
  txt->SetText(std::to_string(itemsData.value));
  LoadIcon(*icon, NameOf(itemsData.type));
}

void StorageHouse::UpgradeBtn() {
  OpenWindow(&PanelManager::storageHousePanel).Get<BuildingUpgradePanel>().SetupPanel(*this);
}

void StorageHouse::Init(std::shared_ptr<BuildingData> data) {
  Building::Init(std::move(data));
  World().storageHouse = this;
}

void StorageHouse::SetupBuilding() {
  SetupItemStorage();
  Building::SetupBuilding();
  SetActive(infoObj, IsBuilt());
  CheckShowAlert();
}

void StorageHouse::SetupItemStorage() {
  const std::vector<ItemsData>& stock = buildingData->itemsDatas;
  bool isEmpty = true;
  for (std::size_t row = 0; row < stock.size(); ++row) {
    // Equality is enough, as rows are visited in order and a missing tile is appended at once.
    // Tile and row share their index.
    if (row == itemStorages.size()) {
      const std::string name(NameOf(stock[row].type));
      itemStorages.emplace_back(content->Instantiate(name, itemStorageTemplate).Get<ItemStorage>());
    }
    itemStorages[row]->Object().SetActive(stock[row].value > 0);
    if (stock[row].value <= 0) continue;
    itemStorages[row]->SetupItem(stock[row]);
    isEmpty = false;
  }
  SetActive(capacityObj, isEmpty && IsBuilt());
  GetMaxStorage();
}

int StorageHouse::GetMaxStorage() {
  // At level 2 this is 15 * 2 + 50 = 80, so a stock of 30 reads "30/80".
  const int capacity = CapacityAt(buildingData->level);
  capacitytxt->SetText(fmt::format("{}/{}", GetCurrentValue(), capacity));
  return capacity;
}

int StorageHouse::Room() {
  // Subtracted as doubles, so that extreme counts cannot overflow an int. A stock above the
  // capacity counts as no room, not as negative room.
  return std::max(0, Truncate(static_cast<double>(GetMaxStorage()) - GetCurrentValue()));
}

bool StorageHouse::CheckIfCanStore() { return IsBuilt() && Room() > 0; }

void StorageHouse::CheckShowAlert() { ShowAlert(*capacitytxt, Room() == 0); }

void StorageHouse::AnnounceRoom() {
  CheckShowAlert();
  if (Room() > 0) Send(KyrMessageType::OnStorageTaken);
}

void StorageHouse::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  if (auto* skin = Object().Find<ChangeSkinBuilding>()) skin->SetupSkinFirstBuild();
  SetActive(infoObj, true);
  SetupItemStorage();
  CheckQuest();
  CheckBtn();
  if (auto* spawner = Object().Find<SpawnFirstWorker>()) spawner->SetupFirstWorker();
  // Sent last, so that listeners find the house finished, its tiles drawn and its first worker
  // employed.
  Send(KyrMessageType::OnStorageBuilded);
}

void StorageHouse::CheckBtn() {
  if (Saved().showBtnShop) return;
  Saved().showBtnShop = true;
  Send(KyrMessageType::OnUpdateBtn);
}

void StorageHouse::OnAIStoring(AIWorker& aIWorker) {
  if (!CheckIfCanStore()) return;
  // The current load and every older stack each get one step in the same call. AddItemToBuilding
  // measures the room anew for each, so together they cannot exceed the capacity.
  Deposit(aIWorker.aIWorkerData->itemsData);
  for (ItemsData& load : aIWorker.aIWorkerData->listItemsData) Deposit(load);
  CheckShowAlert();
}

void StorageHouse::OnAIStoring(AiWorkerFlex& aiWorkerFlex) {
  OnAIStoring(static_cast<AIWorker&>(aiWorkerFlex));
}

void StorageHouse::Deposit(ItemsData& load) {
  if (load.value <= 0) return;
  if (ItemsData* row = FindStack(buildingData->itemsDatas, load.type)) {
    AddItemToBuilding(load, *row);
  } else {
    // The first step for a new type just adds its row and leaves the load as it is. The worker
    // still carries it, so his next call finds the row and moves items.
    EnsureRow(buildingData->itemsDatas, load.type);
  }
}

void StorageHouse::AddItemToBuilding(ItemsData& playerItemdata, ItemsData& buildingItemdata) {
  if (animInOutBuilding) animInOutBuilding->PlayAnimInOut();
  // Capped by the room: with 78 of 80 stored, a step of 5 moves 2, and the other 3 stay with the
  // giver.
  const int amount = std::min(iteration.Next(playerItemdata.value, StepSize::kSlow), Room());
  playerItemdata.value -= amount;
  buildingItemdata.value += amount;
  SetupItemStorage();
}

void StorageHouse::OnPlayerEnter(Collider& other) {
  Building::OnPlayerEnter(other);
  PlayerController& player = PlayerController::Of(other);
  // The registration is also a guard: a second enter without an exit between them does not start
  // the taking again.
  if (player.storageHouses.Contains(*this)) return;
  player.storageHouses.Add(*this);
  if (IsBuilt()) player.TakeStorage();
}

void StorageHouse::OnPlayerExit(Collider& other) {
  Building::OnPlayerExit(other);
  PlayerController::Of(other).storageHouses.Remove(*this);
}

bool StorageHouse::CheckCanTakeStorage(PlayerController& player) const {
  return isPlayerEnter && CheckBagRoom(player);
}

void StorageHouse::TakeStorage(PlayerController& player) { StartRoutine(TakeLoop(player)); }

Routine StorageHouse::TakeLoop(Ref<PlayerController> player) {
  while (CheckCanTakeStorage(*player)) {
    co_await Seconds(kTakeLoopInterval);
    // The player may have left or filled the bag during the wait.
    if (!CheckCanTakeStorage(*player)) break;
    for (std::size_t row = 0; row < buildingData->itemsDatas.size(); ++row) {
      StartRoutine(TakeRow(player, row));
    }
  }
  Analytics().BuildingActive("storage");
}

Routine StorageHouse::TakeRow(Ref<PlayerController> player, std::size_t row) {
  // Workers add rows meanwhile, so this one is looked up anew for every step.
  std::vector<ItemsData>& stock = buildingData->itemsDatas;
  const ItemType type = stock[row].type;
  const bool hasStack = EnsureBagStack(type);
  while (hasStack && stock[row].value > 0 && CheckCanTakeStorage(*player)) {
    ItemsData stack = BagStack(type);
    // The override ignores its first argument, so this copy just fills the signature; MoveToBag
    // does the adding.
    AddItemToPlayer(stack, stock[row]);
    Fly(type, Object(), *player->spawnPos);
    co_await Seconds(kTakeInterval);
  }
  Send(KyrMessageType::OnStorageTaken);
  OfferInterstitial(kTakeAdPlacement);
  CheckShowAlert();
}

void StorageHouse::AddItemToPlayer(ItemsData& /*playerItemdata*/, ItemsData& buildingItemdata) {
  MoveToBag(buildingItemdata, iteration.Next(buildingItemdata.value, StepSize::kSlow));
  SetupItemStorage();
  // Each step makes room, which the workers waiting at the full house are told of at once.
  AnnounceRoom();
}

}  // namespace game
