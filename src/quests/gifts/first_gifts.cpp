/*
 * Gives the player a one-time golden axe or pig ride once a given quest is unlocked. CheckEvent
 * first asks TakeTurn, which tests the quest and spends the saved flag; an offer panel follows,
 * whose claim button Present ties to the gift. The axe panel opens only from the drop's callback,
 * the mount panel at once.
 */
#include "quests/gifts/first_gifts.h"

#include <utility>

#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/ui/button.h"
#include "home/offers/offer_panels.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/boosts/mount_controller.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"

namespace game {

namespace {

constexpr const char* kPig = "pet/pet_pig";
constexpr float kRideSeconds = 180;

}  // namespace

void FirstGift::DelayInterAfterRW() { Ads().isDelayingAfterRW = true; }

bool FirstGift::TakeTurn(bool& isGiven) const {
  // The quest is tested first, so a locked quest leaves the flag untouched. The exchange returns
  // the old value: false on the first due call gives true, and true on later calls gives false.
  // The turn is spent here, before the player claims.
  return SavedPlayer().IsQuestUnlocked(idQuest) && !std::exchange(isGiven, true);
}

void FirstGift::Present(OfferPanel& panel, std::function<void()> give) {
  panel.OnClaim(*panel.adsClaimBtn, *this, [this, give = std::move(give)] {
    give();
    DelayInterAfterRW();
  });
  if (panel.noadsBtn) panel.noadsBtn->Object().SetActive(false);
}

void CheckEventShowFirstGoldenAxe::CheckEvent() {
  if (!TakeTurn(Saved().isTriggerGoldenAxePanel)) return;
  ItemPropPhysics::SpawnDrop("axe_gold", Object(), true, {*this, [this] { Offer(); }});
}

void CheckEventShowFirstGoldenAxe::Offer() {
  auto& panel = OpenWindow(&PanelManager::panelBoostHarvest).Get<PanelBoostHarvest>();
  panel.axeboost->SetupPanel(true);
  Present(panel,
          [] { PlayerController::Instance().Object().Get<BoostAxeController>().StartCount(); });
}

void CheckEventShowFirstPetmount::CheckEvent() {
  if (!TakeTurn(Saved().isTriggerMount)) return;
  auto& panel = OpenWindow(&PanelManager::panelMount).Get<PanelMount>();
  panel.id = kPig;
  // The ride's length and skin are handed over before the claim, which only starts the count.
  PlayerController::Instance().mountController->UpdateMountData(
      {.timeMount = kRideSeconds, .skin = kPig});
  panel.SetupPanel(true);
  Present(panel, [] { PlayerController::Instance().mountController->StartFirstCount(); });
}

}  // namespace game
