/*
 * Runs a building that fills its rows up to a cap and empties them into the bag of a player
 * inside. Entering puts the house on the player's list and, once it is built, asks the player to
 * take. TakeResource starts TakeLoop, which keeps launching OnTake routines for each row, and
 * these share the same stock. The cap also decides whether counting goes on and whether the alert
 * shows.
 */
#include "world/mines/generate_house.h"

#include <fmt/core.h>

#include "ads/max_ads_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/player_controller.h"
#include "world/buildings/building_parts.h"

namespace game {
namespace {

/// A new take routine starts this often, and each takes a step every `kTakeInterval`.
constexpr double kTakeLoopInterval = 0.1;
constexpr double kTakeInterval = 0.4;

}  // namespace

void GenerateHouse::Init(std::shared_ptr<BuildingData> data) {
  ProductionBuilding::Init(std::move(data));
  // Comes before UpdateUI, which reads the front row and needs one to exist.
  EnsureRow(buildingData->itemsDatas, item_);
  generateValue->Object().SetActive(IsBuilt());
  DelayEnable();
  UpdateUI();
  CheckShowAlert();
}

void GenerateHouse::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  generateValue->Object().SetActive(true);
  UpdateUI();
  StartCount();
  OnBuilt();
}

void GenerateHouse::OnBuilt() {
  SetActive(btnOpenPopup, true);
  // A player who came in before completion was listed without a take, so it is asked for now.
  PlayerController::Instance().TakeGenerateHouse();
  CheckQuest();
}

void GenerateHouse::OnTriggerAppear() {
  Building::OnTriggerAppear();
  if (IsBuilt() && AreButtonsUnlocked()) SetActive(btnOpenPopup, true);
}

void GenerateHouse::UpdateUI() {
  const int stock = buildingData->itemsDatas.front().value;
  generateValue->txt->SetText(fmt::format("{}/{}", stock, GetMaxGenerate()));
}

void GenerateHouse::CheckShowAlert() { ShowAlert(*generateValue->txt, !CheckIfContinueCount()); }

Image& GenerateHouse::ProgressFill() { return *generateValue->fill; }

bool GenerateHouse::CheckIfContinueCount() {
  const auto& rows = buildingData->itemsDatas;
  // One row below the cap is enough to go on; the alert shows only when all are full.
  return std::any_of(rows.begin(), rows.end(),
                     [this](const ItemsData& row) { return row.value < GetMaxGenerate(); });
}

void GenerateHouse::Produce(int periods) {
  for (ItemsData& row : buildingData->itemsDatas) GenerateResource(row, periods);
}

void GenerateHouse::GenerateResource(ItemsData& row, int amount) {
  const int cap = GetMaxGenerate();
  // At level 1 the cap is 30, so 28 and 5 periods give 30. A row already above the cap is left as
  // it is, not cut down.
  if (row.value < cap) row.value = std::min(cap, AddSaturated(row.value, amount));
}

void GenerateHouse::OnPlayerEnter(Collider& other) {
  Building::OnPlayerEnter(other);
  PlayerController& player = PlayerController::Of(other);
  // A repeated entry must not list the house twice.
  if (player.generateHouses.Contains(*this)) return;
  player.generateHouses.Add(*this);
  if (IsBuilt()) player.TakeGenerateHouse();
}

void GenerateHouse::OnPlayerExit(Collider& other) {
  Building::OnPlayerExit(other);
  PlayerController::Of(other).generateHouses.Remove(*this);
}

bool GenerateHouse::CheckCanTake(PlayerController& player) const {
  return isPlayerEnter && CheckBagRoom(player);
}

void GenerateHouse::TakeResource(PlayerController& player) { StartRoutine(TakeLoop(player)); }

Routine GenerateHouse::TakeLoop(Ref<PlayerController> player) {
  if (!TakesAtOnce() && CheckCanTake(*player)) co_await Seconds(kTakeLoopInterval);
  while (CheckCanTake(*player)) {
    for (std::size_t row = 0; row < buildingData->itemsDatas.size(); ++row) {
      // Earlier routines are still stepping when the next ones start, so taking speeds up the
      // longer the player stays.
      StartRoutine(OnTake(player, row));
    }
    co_await Seconds(kTakeLoopInterval);
  }
  LogActivity();
}

Routine GenerateHouse::OnTake(Ref<PlayerController> player, std::size_t row) {
  ItemsData& stock = buildingData->itemsDatas[row];
  const bool hasStack = EnsureBagStack(stock.type);
  // Tested again after each wait: other routines draw on this stock, and the player may have left
  // or filled the bag.
  while (hasStack && stock.value > 0 && CheckCanTake(*player)) {
    ItemsData stack = BagStack(stock.type);
    AddItemToPlayer(stack, stock);
    Fly(stock.type, Object(), *player->spawnPos);
    co_await Seconds(kTakeInterval);
  }
  HandleUpdateEvent();
  CheckShowAlert();
  OfferInterstitial(kTakeAdPlacement);
}

void GenerateHouse::AddItemToPlayer(ItemsData& /*playerItemdata*/, ItemsData& buildingItemdata) {
  ForgetIdleTime();
  MoveToBag(buildingItemdata, iteration.Next(buildingItemdata.value, StepSize::kSlow));
  UpdateUI();
}

}  // namespace game
