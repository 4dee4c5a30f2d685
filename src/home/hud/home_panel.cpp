/*
 * Keeps the HUD in step with the saved game. Messages arrive in Handle, which picks the refreshes
 * that a change calls for; these read the current bag, currencies or flags anew and take no values
 * from the message. A prepared level runs the full set. The button handlers hold no state and only
 * open windows or pass on to the shop and the test shortcuts.
 */
#include "home/hud/home_panel.h"

#include "core/config/data_factory.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/daily_reward/daily_reward_window.h"
#include "home/hud/balances.h"
#include "home/hud/test_shortcuts.h"
#include "home/shop/free_gems.h"
#include "home/shop/shop_panel.h"
#include "quests/quest_controller.h"

namespace game {
namespace {

/// The login reward is offered from this quest on.
constexpr std::string_view kLoginRewardQuest = "q_b_ship_lv1";
constexpr Color kFullBagColor = Color::Hex(0xff7a6b);

}  // namespace

void ItemHome::SetupItem(const ItemsData& stack) {
  // Compares with the old itemsData, so it must run before the assignment below. A mere change of
  // amount keeps the sprite and loads nothing.
  if (!icon->sprite || stack.type != itemsData.type) LoadIcon(*icon, NameOf(stack.type));
  itemsData = stack;
  valuetxt->SetText(std::to_string(stack.value));
}

void HomePanel::OnEnable() {
  using enum KyrMessageType;
  Subscribe(*this, {OnDonePrepareLevel, OnBagStorageChange, OnUpdateBtn, OnCurrencyChange,
                    OnDoneQuest, OnCheckRedDot});
}

void HomePanel::OnDisable() { Unsubscribe(*this); }

// A tutorial may have kept the HUD switched off while the level was prepared.
void HomePanel::Start() {
  SetupItemHome();
  UpdateCurrencyTxt();
}

void HomePanel::Handle(const Message& message) {
  switch (message.type) {
    case KyrMessageType::OnDonePrepareLevel:
      ResetAds();
      SetupItemHome();
      SetupBtn();
      UpdateCurrencyTxt();
      CheckShowDaily();
      CheckFullBag();
      break;
    case KyrMessageType::OnBagStorageChange:
      SetupItemHome();
      CheckFullBag();
      break;
    case KyrMessageType::OnCurrencyChange: UpdateCurrencyTxt(); break;
    case KyrMessageType::OnUpdateBtn: SetupBtn(); break;
    case KyrMessageType::OnDoneQuest:
      // Of the finished quests, only the one that unlocks the offer leads to a check here.
      if (Quests().currentQuest->id == kLoginRewardQuest) CheckShowDaily();
      break;
    case KyrMessageType::OnCheckRedDot: CheckRedDot(); break;
    default: break;
  }
}

void HomePanel::ResetAds() {
  // The renewal comes first, so that the red dot is drawn from the state it leaves behind.
  RenewFreeGems();
  CheckRedDot();
}

void HomePanel::SetupItemHome() {
  const BagData& bag = Bag();
  txtStorage->SetText(fmt::format("{}/{}", bag.GetCurrentValue(), bag.GetMaxStorage()));
  for (std::size_t i = 0; i < bag.listItems.size(); ++i) {
    const ItemsData& stack = bag.listItems[i];
    // Entry i belongs to stack i, and missing entries are built as the loop reaches them: with
    // three entries and four stacks, i == 3 appends the fourth. Existing ones are reused.
    if (i == itemHomes.size()) {
      const std::string name(NameOf(stack.type));
      itemHomes.emplace_back(contentItems->Instantiate(name, itemTemplate).Get<ItemHome>());
    }
    // An emptied stack hides its entry instead of removing it, which would shift the later entries
    // away from their stacks.
    itemHomes[i]->Object().SetActive(stack.value > 0);
    if (stack.value > 0) itemHomes[i]->SetupItem(stack);
  }
}

void HomePanel::SetupBtn() {
  buttonBag->Object().SetActive(Saved().showBtnBag);
  buttonShop->Object().SetActive(Saved().showBtnShop);
  buttonInventory->Object().SetActive(Saved().showBtnEquipment);
  cheats->SetActive(DataFactory::Instance().IsTestUser());
}

void HomePanel::UpdateCurrencyTxt() { ShowBalances(*cointxt, *gemtxt, *tickettxt); }

void HomePanel::CheckShowDaily() {
  // Both must hold: a reward that is due stays back until the quest is complete, and is looked at
  // again when that quest is done or a level has been prepared.
  if (DailyRewardWindow::IsDue() && SavedPlayer().IsQuestComplete(kLoginRewardQuest)) {
    OpenWindow(&PanelManager::panelDailyReward);
  }
}

void HomePanel::CheckFullBag() {
  auto& animator = txtStorage->Object().Get<Animator>();
  const bool isFull = Bag().CheckFullBag();
  txtStorage->SetColor(isFull ? kFullBagColor : Color());
  const std::string_view state = isFull ? "ScaleRed" : "Idle";
  // The bag changes far more often than its fullness, so the state is played only when it differs;
  // a running animation is left to go on.
  if (animator.CurrentState() != state) animator.Play(state);
}

void HomePanel::CheckRedDot() { iconRedShop->Object().SetActive(!Saved().freegemtaken); }

SceneObject& HomePanel::GetItemTransform(ItemType itemType) const {
  for (const Ref<ItemHome>& entry : itemHomes) {
    if (entry->itemsData.type == itemType) return entry->Object();
  }
  return *contentItems;
}

void HomePanel::BtnBag() { OpenWindow(&PanelManager::bagPanel); }

void HomePanel::BtnInventory() { OpenWindow(&PanelManager::inventoryPanel); }

void HomePanel::BtnEscapeDungeon() { OpenWindow(&PanelManager::panelEscapeDun); }

void HomePanel::BtnShop() { ShopPanel::Open(); }

void HomePanel::BtnSetting() { OpenWindow(&PanelManager::settingPanel); }

void HomePanel::BtnDungeon() { SwitchLevel(); }

void HomePanel::BtnCheat() {
  GiveEarlyGoods();
  GiveLateGoods();
}

HomePanel& Hud() { return *PanelManager::Instance().homePanel; }

}  // namespace game
