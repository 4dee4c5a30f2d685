/*
 * Turns the contents of the bag into coins. What a stop at the door does depends on
 * `kWindowQuest`: before it is unlocked, a routine sells stack after stack in short steps for as
 * long as the player stands still; afterwards the stop opens the market window. The routine's
 * sales go through the static Buy, which also counts sold wood for `kSellQuest`.
 */
#include "world/market/market.h"

#include "ads/firebase_service_controller.h"
#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/assets/assets.h"
#include "player/player_controller.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"
#include "world/market/market_prices.h"
#include "world/market/market_window.h"

namespace game {
namespace {

constexpr double kSaleInterval = 0.1;
constexpr double kNoticeDelay = 1;

}  // namespace

double Market::ItemPrice(ItemType type) {
  const auto& prices = Content<MarketPrices>();
  return prices.Of(type, prices.automatic);
}

void Market::Buy(ItemType type, int amount, double unitPrice, std::string_view reason) {
  // The coins are saved as they are paid, so the items have to be gone by then.
  Bag().RemoveItem(type, amount);
  Data().ChangeCoin(unitPrice * amount, reason);
  CheckQuest(type, amount);
}

void Market::CheckQuest(ItemType itemType, int value) {
  // Other goods bring coins but do not advance the quest.
  if (itemType == ItemType::Wood) Quests().CheckQuest(kSellQuest, value, 0);
}

void Market::Init(std::shared_ptr<BuildingData> data) {
  Building::Init(std::move(data));
  World().market = this;
  SetActive(infoObj, IsBuilt());
  SetActive(circleUnlock, IsBuilt());
  SetActive(triggerObj, !IsBuilt());
}

void Market::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  SetActive(triggerObj, false);
  // The sign says that the whole bag is bought, so it is up before the player can stop at the door.
  SetActive(infoObj, true);
  SetActive(circleUnlock, true);
  CheckQuest();
  Data().SaveData();
  ShowBubbleLater();
}

// An unfinished market lacks its building materials. A finished one lacks wood only while
// `kSellQuest` is the current quest and not complete: if 20 are asked for and 12 are sold, it
// returns 8. In other cases the list is empty.
std::vector<ItemsData> Market::Lacking() const {
  if (!IsBuilt()) return Building::Lacking();
  const QuestScriptable* quest = Quests().CurrentScriptable();
  const QuestData* progress = SavedPlayer().FindQuest(kSellQuest);
  if (!quest || quest->id != kSellQuest || !progress || progress->isComplete) return {};
  // A quest without any count yet is taken as nothing sold.
  const double sold = progress->countRequires.empty() ? 0 : progress->countRequires.front();
  return {{ItemType::Wood, Truncate(quest->maxRequires.front() - sold)}};
}

// Reads the same flag as CheckPlayerStop, so the sign shown agrees with what a stop will do.
// Without a record of the quest both signs stay as they are.
void Market::SetupInfoObj() {
  const QuestData* quest = SavedPlayer().FindQuest(kWindowQuest);
  if (!quest) return;
  SetActive(infoLeft, !quest->isunlock);
  SetActive(infoLeftMul, quest->isunlock);
}

void Market::CheckPlayerStop() {
  if (!isPlayerEnter || !IsBuilt()) return;
  const QuestData* quest = SavedPlayer().FindQuest(kWindowQuest);
  if (!quest) return;
  // Without a record of the quest, neither way of selling is offered.
  quest->isunlock ? UpgradeBtn() : OnSell();
}

void Market::UpgradeBtn() {
  if (!IsBuilt()) return;
  OpenWindow(&PanelManager::marketPanel).Get<MarketWindow>().SetupPanel(*this);
  Analytics().BuildingActive("market");
}

void Market::OnSell() {
  Log("Give");
  if (CheckCanGive()) StartRoutine(SellEverything());
}

bool Market::CheckCanGive() const {
  return isPlayerEnter && PlayerController::Instance().state != PlayerState::Moving;
}

Routine Market::SellEverything() {
  Log("GiveCor");
  for (std::size_t stack = 0; stack < Bag().listItems.size(); ++stack) {
    co_await SellStack(Bag().listItems[stack].type);
    OfferInterstitial("sell_r_ad");
  }
  // Restarting replaces a notice that is still waiting, so sales in quick succession do not each
  // bring their own.
  RestartRoutine(chekcShowNotiCor_, NoticeEmptyBag());
}

Routine Market::SellStack(ItemType type) {
  while (Bag().Count(type) > 0 && CheckCanGive()) {
    co_await Seconds(kSaleInterval);
    // The player may have moved on, or the stack may have been emptied, during the wait.
    if (Bag().Count(type) <= 0 || !CheckCanGive()) break;
    RemoveItemFromPlayer(type);
    SceneObject& hands = *PlayerController::Instance().spawnPos;
    FlyIcon(NameOf(type), hands, Object());
    FlyIcon("Coin", Object(), hands);
  }
}

void Market::RemoveItemFromPlayer(ItemType type) {
  const int amount = iteration.Next(Bag().Count(type), StepSize::kFast);
  Buy(type, amount, ItemPrice(type), fmt::format("sell {}", NameOf(type)));
}

Routine Market::NoticeEmptyBag() {
  // A sale that was broken off leaves something in the bag and ends without a notice.
  if (Bag().GetCurrentValue() > 0) co_return;
  co_await Seconds(kNoticeDelay);
  if (!isPlayerEnter) co_return;
  const std::vector<ItemsData> lacking = Lacking();
  // With nothing lacking the player gets the general line about coins; if the quest still wants
  // wood, the notice names wood instead.
  if (lacking.empty()) {
    PlayerController::Instance().SayHere("tut_d_coin");
  } else {
    itemsShort.Tell(lacking.front().type);
  }
}

}  // namespace game
