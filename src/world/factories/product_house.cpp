/*
 * Runs a factory from construction to trade: the player's input goes from the bag into one row,
 * production turns it into output in another, and the take pad moves that to the bag. Both pads
 * share the rows in buildingData and the capacity set by the level. Giving and taking are routines
 * that wait between steps, so they test their conditions again after each wait. The pad flags and
 * isPlayerEnter decide whether a routine may go on.
 */
#include "world/factories/product_house.h"

#include <fmt/core.h>

#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/player_controller.h"
#include "quests/quest_controller.h"
#include "world/buildings/building_parts.h"

namespace game {
namespace {

// Seconds between steps of giving, both in the first fill and while topping up.
constexpr double kGiveInterval = 0.1;
/// How long the player stands on the give pad before it takes anything: one who only pauses there
/// between two strokes of a walk keeps what he carries.
constexpr double kGiveSettle = 1;
/// A new take routine starts this often, and each takes a step every `kTakeInterval`.
constexpr double kTakeLoopInterval = 0.1;
constexpr double kTakeInterval = 0.2;
/// What the player says at the give pad of a factory that has stopped because its take pad is full.
constexpr const char* kFullOfGoodsTerm = "tut_d_factory_full";

}  // namespace

// The base is constructed before kind_, so it takes the producer from the parameter and not from
// the member.
ProductHouse::ProductHouse(const FactoryKind& kind)
    : ProductionBuilding(kind.producer), kind_(kind) {}

void ProductHouse::Init(std::shared_ptr<BuildingData> data) {
  ProductionBuilding::Init(std::move(data));
  // Both rows must exist before ShowWorks, because UpdateUI reads the front of each list.
  EnsureRow(buildingData->itemsDatas, kind_.input);
  EnsureRow(buildingData->itemsDatasExchange, kind_.output);
  ShowWorks();
  DelayEnable();
  CheckShowAlert();
}

// Serves both a loaded factory and one just completed. The counters are refreshed even before it
// is built, but the unlock circle and trigger are put away only afterwards.
void ProductHouse::ShowWorks() {
  exchangeCanvas->Object().SetActive(IsBuilt());
  SetActive(givePoint, IsBuilt());
  SetActive(takePoint, IsBuilt());
  UpdateUI();
  if (!IsBuilt()) return;
  SetActive(circleUnlock, false);
  SetActive(triggerObj, false);
}

void ProductHouse::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  SetActive(btnOpenPopup, true);
  // Has to follow FinishConstruction, since the pads and canvas are shown according to IsBuilt.
  ShowWorks();
  OnBuilt();
  CheckQuest();
}

void ProductHouse::UpdateUI() {
  const int input = buildingData->itemsDatas.front().value;
  exchangeCanvas->txt->SetText(fmt::format("{}/{}", input, GetMaxValue()));
  exchangeCanvas->txtExchange->SetText(
      std::to_string(buildingData->itemsDatasExchange.front().value));
}

bool ProductHouse::IsFullOfGoods() {
  return buildingData->itemsDatasExchange.front().value >= GetMaxValue();
}

void ProductHouse::CheckShowAlert() { ShowAlert(*exchangeCanvas->txtExchange, IsFullOfGoods()); }

Image& ProductHouse::ProgressFill() { return *exchangeCanvas->fill; }

// An exchange needs the full cost in the input and room for one more good. With a cost of 1, an
// input of 3 and an output of 14 at level 1, it is refused, because the capacity is 2 * 1 + 12 =
// 14. The index into costPerExchange is not tested here: callers keep it in range.
bool ProductHouse::CanExchange(std::size_t row) {
  const auto& inputs = buildingData->itemsDatas;
  const auto& outputs = buildingData->itemsDatasExchange;
  return row < inputs.size() && row < outputs.size() && inputs[row].value >= costPerExchange[row] &&
         outputs[row].value < GetMaxValue();
}

// One row that can still exchange is enough to keep the count running.
bool ProductHouse::CheckIfContinueCount() {
  for (std::size_t row = 0; row < costPerExchange.size(); ++row) {
    if (CanExchange(row)) return true;
  }
  return false;
}

// Makes up to `periods` goods per row and stops early when input or room runs out. For 5 periods
// with 3 inputs, a cost of 1 and 12 of 14 goods, it makes 2 and leaves 1 input.
void ProductHouse::Produce(int periods) {
  for (std::size_t row = 0; row < costPerExchange.size(); ++row) {
    for (int done = 0; done < periods && CanExchange(row); ++done) ExchangeItem(row);
  }
}

void ProductHouse::ExchangeItem(std::size_t row) {
  buildingData->itemsDatas[row].value -= costPerExchange[row];
  ++buildingData->itemsDatasExchange[row].value;
}

void ProductHouse::OnPlayerEnter(Collider& other) {
  Building::OnPlayerEnter(other);
  PlayerController::Of(other).productHouses.Add(*this);
}

void ProductHouse::OnPlayerExit(Collider& other) {
  Building::OnPlayerExit(other);
  PlayerController::Of(other).productHouses.Remove(*this);
}

// The wide figure of a rider can cover both pads at once: the house is left with the second.
void ProductHouse::OnPlayerEnterGive(Collider& other) {
  // The other pad's flag is tested so that the house is entered once. Going from give to take
  // across an overlap calls OnPlayerEnter on the first pad and OnPlayerExit only after the second
  // is left.
  if (!isEnterTake) OnPlayerEnter(other);
  isEnterGive = true;
}

void ProductHouse::OnPlayerExitGive(Collider& other) {
  // Cleared before the exit is handled, so that OnPlayerExit already finds this pad empty.
  isEnterGive = false;
  if (!isEnterTake) OnPlayerExit(other);
}

void ProductHouse::OnPlayerEnterTake(Collider& other) {
  if (!isEnterGive) OnPlayerEnter(other);
  isEnterTake = true;
}

void ProductHouse::OnPlayerExitTake(Collider& other) {
  isEnterTake = false;
  if (!isEnterGive) OnPlayerExit(other);
}

std::vector<ItemsData> ProductHouse::Lacking() const {
  if (!IsBuilt()) return Building::Lacking();
  const ItemsData& input = buildingData->itemsDatas.front();
  // Asks CapacityAt directly because GetMaxValue is not const. At level 3 the target is 18, to be
  // compared with what the input row holds.
  return Shortfall({{input.type, CapacityAt(buildingData->level)}}, {input});
}

bool ProductHouse::CheckCanGive(const PlayerController& player) const {
  return player.state != PlayerState::Moving && isPlayerEnter && isEnterGive;
}

// Being full of goods takes precedence over the hint about a missing item. Neither message ends
// the call: giving starts in both cases, and the routine finds out for itself whether anything can
// be moved.
void ProductHouse::OnGive(PlayerController& player) {
  Log("Give");
  if (!CheckCanGive(player)) return;
  // It takes what fits in still, but makes nothing of it until its goods are taken.
  if (IsFullOfGoods()) {
    player.SayHere(kFullOfGoodsTerm);
  } else if (Bag().Count(kind_.input) == 0 &&
             buildingData->itemsDatas.front().value < GetMaxValue()) {
    itemsShort.Tell(kind_.input);
  }
  OnGiveStart();
  // The handle keeps giving to one routine, whereas taking deliberately overlaps several.
  RestartRoutine(giving_, OnGiveCor(player));
}

void ProductHouse::OnGiveStart() {
  if (animInOutBuilding) animInOutBuilding->PlayAnimInOut();
  LogActivity();
}

// The bag must hold the item, the row must have room and the player must still be standing on the
// give pad.
bool ProductHouse::CanGiveStep(const PlayerController& player, std::size_t row) {
  const ItemsData& input = buildingData->itemsDatas[row];
  return Bag().Count(input.type) > 0 && input.value < GetMaxValue() && CheckCanGive(player);
}

Routine ProductHouse::OnGiveCor(Ref<PlayerController> player) {
  Log("GiveCor");
  co_await Seconds(kGiveSettle);
  for (std::size_t row = 0; row < buildingData->itemsDatas.size(); ++row) {
    while (CanGiveStep(*player, row)) {
      co_await Seconds(kGiveInterval);
      // The player may have walked off, or the bag or row may have changed, during the wait.
      if (!CanGiveStep(*player, row)) break;
      GiveStep(*player, row);
    }
  }
  HandleUpdateEvent();
  OfferInterstitial(kGiveAdPlacement);
  // Marks the end of the first fill, not the player's departure; the loop below may run long after
  // it.
  OnGiveEnd();
  // While he stays, he puts in again what the making has taken.
  while (player && CheckCanGive(*player)) {
    co_await Seconds(kGiveInterval);
    for (std::size_t row = 0; row < buildingData->itemsDatas.size(); ++row) {
      if (player && CanGiveStep(*player, row)) GiveStep(*player, row);
    }
    HandleUpdateEvent();
  }
}

void ProductHouse::GiveStep(PlayerController& player, std::size_t row) {
  ItemsData& input = buildingData->itemsDatas[row];
  // A local copy, which only tells AddItemToBuilding how much is in the bag. The bag itself is
  // changed by MoveFromBag.
  ItemsData stack = BagStack(input.type);
  AddItemToBuilding(stack, input);
  Fly(input.type, *player.spawnPos, Object());
}

void ProductHouse::AddItemToBuilding(ItemsData& playerItemdata, ItemsData& buildingItemdata) {
  if (animInOutBuilding) animInOutBuilding->PlayAnimInOut();
  ForgetIdleTime();
  // The step is sized by the stack in the bag, and the row's capacity is passed along as the
  // limit.
  MoveFromBag(buildingItemdata, iteration.Next(playerItemdata.value, StepSize::kFast),
              GetMaxValue());
  UpdateUI();
}

bool ProductHouse::CheckCanTake(PlayerController& player) const {
  return player.state != PlayerState::Moving && isPlayerEnter && isEnterTake &&
         CheckBagRoom(player);
}

void ProductHouse::TakeResource(PlayerController& player) {
  Log("Take");
  StartRoutine(TakeLoop(player));
}

// Starts a further OnTake per output row every 0.1 seconds while each of them steps every 0.2, so
// the longer the player stays, the more routines draw on the same row.
Routine ProductHouse::TakeLoop(Ref<PlayerController> player) {
  while (CheckCanTake(*player)) {
    co_await Seconds(kTakeLoopInterval);
    if (!CheckCanTake(*player)) break;
    for (std::size_t row = 0; row < buildingData->itemsDatasExchange.size(); ++row) {
      StartRoutine(OnTake(player, row));
    }
  }
  LogActivity();
}

Routine ProductHouse::OnTake(Ref<PlayerController> player, std::size_t row) {
  ItemsData& output = buildingData->itemsDatasExchange[row];
  // Without a stack in the bag nothing is taken, but the closing steps below still run.
  const bool hasStack = EnsureBagStack(output.type);
  while (hasStack && output.value > 0 && CheckCanTake(*player)) {
    co_await Seconds(kTakeInterval);
    // Other OnTake routines may have emptied the row during the wait.
    if (output.value <= 0 || !CheckCanTake(*player)) break;
    ItemsData stack = BagStack(output.type);
    AddItemToPlayer(stack, output);
    Fly(output.type, Object(), *player->spawnPos);
  }
  HandleUpdateEvent();
  // Taking makes room, so the alert for a full pad has to be evaluated again.
  CheckShowAlert();
  OfferInterstitial(kTakeAdPlacement);
}

void ProductHouse::AddItemToPlayer(ItemsData& /*playerItemdata*/, ItemsData& buildingItemdata) {
  ForgetIdleTime();
  const int amount = iteration.Next(buildingItemdata.value, StepSize::kFast);
  // The quest counts what MoveToBag returns, not the amount that was asked for.
  Quests().CheckQuest(kind_.quest, MoveToBag(buildingItemdata, amount), 0);
  UpdateUI();
}

}  // namespace game
