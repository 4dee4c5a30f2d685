/*
 * Opens an offer once the player stands still inside a station and hides it when he leaves. A
 * claim goes through WatchAdvert, whose callback begins the station's rest and then calls Grant.
 * The concrete stations supply the panel and the reward: a tool boost or a mount, each with a
 * countdown of its own.
 */
#include "ads/stations/offer_stations.h"

#include "ads/max_ads_controller.h"
#include "core/timing/constant.h"
#include "core/ui/panel_manager.h"
#include "home/offers/offer_panels.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/boosts/mount_controller.h"
#include "player/player_controller.h"

namespace game {

void OfferStation::OnTriggerAppear() {
  AdvertStation::OnTriggerAppear();
  isPlayerIn_ = true;
  // Tried at once, so a player who is already standing still does not wait for the next Update.
  OfferOnceStopped();
}

void OfferStation::Update() { OfferOnceStopped(); }

void OfferStation::OfferOnceStopped() {
  // Stations stand beside the paths: the offer opens once he stops at one, not as he walks past.
  if (!isPlayerIn_ || isOffered_ || !PlayerController::Instance().HasStopped()) return;
  // Stays set until he walks out. Otherwise Update would open the offer again in every frame that
  // he stands there, even after he had closed it.
  isOffered_ = true;
  panel = OpenOffer();
  panel->OnClaim(*panel->adsClaimBtn, *this, [this] { OnClickBtn(); });
  // It closes as he walks out: a player who drags again walks past it.
  panel->LetTouchesPass();
}

void OfferStation::OnExitAppear() {
  isPlayerIn_ = false;
  isOffered_ = false;
  // The reference is kept after the panel closes, so the panel may be absent or about to be
  // destroyed by now.
  if (panel && !panel->Object().IsDoomed()) panel->Hide();
}

void OfferStation::OnClickBtn() {
  WatchAdvert(*this, placement_, [this] {
    Log("Watch Ads");
    StartCount();
    Grant();
  });
}

// The three tool stations share one cooldown length, the same constant that the cart uses.
AdsHarvest::AdsHarvest(const char* placement, Preset preset)
    : OfferStation(Constant::timeAdsCart, placement), preset_(preset) {}

// One panel serves all the tools, and preset_ picks the part of it to set up: the axe station, for
// example, uses axeboost.
SingleOfferPanel& AdsHarvest::OpenOffer() {
  auto& offer = OpenWindow(&PanelManager::panelBoostHarvest).Get<PanelBoostHarvest>();
  (offer.*preset_)->SetupPanel(false);
  return offer;
}

// This StartCount belongs to the boost on the player, not to the station, whose rest has already
// begun.
void AdsHarvest::Grant() { BoostOf(PlayerController::Instance().Object()).StartCount(); }

AdsAxe::AdsAxe() : AdsHarvest("axe_ad", &PanelBoostHarvest::axeboost) {}

HarvestBoostController& AdsAxe::BoostOf(SceneObject& player) const {
  return player.Get<BoostAxeController>();
}

AdsPickaxe::AdsPickaxe() : AdsHarvest("pickaxe_ad", &PanelBoostHarvest::pickaxeboost) {}

HarvestBoostController& AdsPickaxe::BoostOf(SceneObject& player) const {
  return player.Get<BoostPickaxeController>();
}

AdsScythe::AdsScythe() : AdsHarvest("scythe_ad", &PanelBoostHarvest::scytheboost) {}

HarvestBoostController& AdsScythe::BoostOf(SceneObject& player) const {
  return player.Get<BoostsCytheController>();
}

AdsMount::AdsMount() : OfferStation(Constant::timeMount, "mount_pet_ad") {}

SingleOfferPanel& AdsMount::OpenOffer() {
  auto& offer = OpenWindow(&PanelManager::panelMount).Get<PanelMount>();
  // The skin is set before SetupPanel so that the setup can already use it.
  offer.id = mountData.skin;
  offer.SetupPanel(false);
  return offer;
}

void AdsMount::Grant() {
  MountController& mount = *PlayerController::Instance().mountController;
  // The mount takes this station's data before its own countdown starts.
  mount.UpdateMountData(mountData);
  mount.StartCount();
}

}  // namespace game
