/*
 * Shows the upgrades of the main house and sells them for coins, or offers gems when coins are
 * short. A row copies its saved level through its UpgradeKind when enabled and derives the price
 * and the gain from that copy. A purchase raises the saved level, not the copy, and then reads it
 * back. UpgradeTutorial sits on the same object as a row and puts a hand on its button while the
 * matching quest is active.
 */
#include "world/main_house/main_house_window.h"

#include "ads/max_ads_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/price_button.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "home/shop/gem_prompts.h"
#include "quests/quest_controller.h"
#include "world/main_house/upgrade_kind.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr double kHandDelay = 1;
/// A row that lies deeper in the list than this is scrolled up to it.
constexpr float kDeepestRow = 850;
constexpr float kScrollSeconds = 0.3f;

/// With two decimals at most.
std::string StatText(double stat) { return fmt::format("{}", std::nearbyint(stat * 100) / 100); }

}  // namespace

void UpgradeItem::OnEnable() {
  upgradeBtn->button->onClick.AddListener(*this, [this] { OnClickUpgrade(); });
  SetupUpgrades();
}

void UpgradeItem::OnDisable() {
  // The button may already be gone when the row is torn down.
  if (upgradeBtn && upgradeBtn->button) upgradeBtn->button->onClick.RemoveListeners(*this);
}

void UpgradeItem::SetupUpgrades() {
  const int* savedLevel = kind_.findLevel();
  if (!savedLevel) return Object().SetActive(false);
  level = *savedLevel;
  UpdateBtn();
}

// With a base of 100, 50 per level and `maxcostLv` 10, level 0 costs 100, level 3 costs 250, and
// level 10 costs `kTopPrice`. The sum is made in double, so a large product cannot overflow an
// int.
int UpgradeItem::GetPrice() const {
  if (level <= 0) return baseCost;
  if (level >= maxcostLv) return kTopPrice;
  return Truncate(baseCost + static_cast<double>(level) * costPerLevel);
}

double UpgradeItem::GetStat(double atLevel) const {
  return baseStat + statPerLevel * static_cast<float>(atLevel);
}

void UpgradeItem::UpdateBtn() {
  const double nextLevel = level + 1.0;
  infotxt->SetParameter("from", StatText(GetStat(level)));
  infotxt->SetParameter("to", StatText(GetStat(nextLevel)));
  leveltxt->SetParameter("level", fmt::format("{}", nextLevel));
  upgradeBtn->SetPrice(GetPrice());
  upgradeBtn->SetAffordable(Data().Coin() >= GetPrice());
}

void UpgradeItem::OnClickUpgrade() {
  // Read once, since Upgrade changes the level and with it what GetPrice returns.
  const int price = GetPrice();
  if (Data().Coin() >= price) {
    Data().ChangeCoin(-price, "upgrade_item");
    Upgrade();
  } else {
    SucggestGem();
  }
  Send(KyrMessageType::OnUpdateBtnHome);
}

void UpgradeItem::Upgrade() {
  kind_.Raise();
  SetupUpgrades();
}

void UpgradeItem::SucggestGem() {
  // The purchase may end after the row is gone. The row is therefore held as a Ref that is tested,
  // and the kind by a reference that does not go through the row. A living row also refreshes
  // itself; otherwise only the saved level is raised.
  const auto complete = [&kind = kind_, row = Ref(*this)] {
    row ? row->Upgrade() : kind.Raise();
    Send(KyrMessageType::OnUpdateBtnHome);
  };
  PanelGemSuggest::Open(GetPrice() - Data().Coin(), {World(), complete});
}

void UpgradeTutorial::OnEnable() { StartRoutine(PointLater()); }

Routine UpgradeTutorial::PointLater() {
  co_await RealSeconds(kHandDelay);
  auto& row = Object().Get<UpgradeItem>();
  // Looked up after the wait, so the hand follows the quest that is current by then.
  const QuestData& quest = *Quests().currentQuest;
  if (quest.id == tutId && quest.isunlock && !quest.isComplete) Point(row);
  row.upgradeBtn->button->onClick.AddListener(*this, [this, &row] {
    SetActive(row.highligtBg, false);
    SetActive(tutHand, false);
  });
}

void UpgradeTutorial::Point(UpgradeItem& row) {
  tutHand->SetParent(row.upgradeBtn->Object());
  tutHand->SetActive(true);
  SetActive(row.highligtBg, true);

  // The row's depth below the top of the list. A row at 1000 scrolls the list to offset 150, which
  // brings it to `kDeepestRow`; one at 850 or less stays where it is.
  const float depth = std::abs(Object().LocalPosition().y + Object().Anchor().y);
  auto* list = Object().FindInParents<ScrollView>();
  if (!list || depth <= kDeepestRow) return;
  TweenValue(*list, kScrollSeconds, [list, start = list->Offset(), depth](float share) {
    list->SetOffset(Lerp(start, depth - kDeepestRow, share));
  }).SetClock(Clock::Real);
}

void MainHouseWindow::Awake() {
  closeBtn->onClick.AddListener(*this, [] { OfferInterstitial("close_mainhouse_ad"); });
}

void MainHouseWindow::UpdateBtn() {
  for (const Ref<UpgradeItem>& row : upgradeItems) row->UpdateBtn();
}

}  // namespace game
