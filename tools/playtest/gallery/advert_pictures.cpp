/*
 * Takes the gallery's pictures of adverts, offer stations and the reward chest. Each function
 * begins with its own save lines, then brings up one state after another by calling the game's
 * objects directly or tapping, and shoots each under its own name. What was opened is closed
 * before the next picture that it would cover. The sets at the end tie each function to a name.
 */
#include "ads/max_ads_controller.h"
#include "ads/stations/ads_cart.h"
#include "ads/stations/offer_stations.h"
#include "core/ui/panel_manager.h"
#include "home/offers/offer_panels.h"
#include "player/player_controller.h"
#include "playtest/gallery/gallery.h"
#include "providers/mediation/local_mediation.h"
#include "quests/chest/chest.h"

namespace playtest {
namespace {

/// From the spot where reward chests land, far enough below it that the hero's figure leaves
/// ground between the two.
constexpr Vec2 kClearOfTheHero{0, -1};

/// Every house advert, on the banner and on a card; the first card is an interstitial.
void ShootAdverts(Gallery& gallery) {
  gallery.Begin({"quest q_b_storage", "tickets 0"});
  // Throws `std::bad_cast` unless the local mediation is in use, as only that has house adverts to
  // count.
  const std::size_t count =
      dynamic_cast<providers::LocalMediation&>(*Ads().mediation).houseAdverts.size();
  gallery.Shoot("advert_banner", 3);
  // Waits out one banner's time before each further picture. With three adverts the names are
  // advert_banner, advert_banner_2 and advert_banner_3.
  for (std::size_t i = 1; i < count; ++i) {
    gallery.Shoot(fmt::format("advert_banner_{}", i + 1),
                  providers::LocalMediation::kBannerSeconds);
  }
  OfferInterstitial("sell_r_ad");
  gallery.Shoot("advert_interstitial", 1);
  gallery.finger.Tap("advert_close");
  // Starts at 1 because the interstitial has used up one card: three adverts give one
  // interstitial, advert_card and advert_card_2.
  for (std::size_t i = 1; i < count; ++i) {
    gallery.session.Wait(1);
    // The reward is left empty, as only the card is wanted.
    WatchAdvert(Ads(), "coin_ad", [] {});
    gallery.Shoot(i == 1 ? "advert_card" : fmt::format("advert_card_{}", i), 2);
    gallery.finger.Tap("advert_close");
  }
}

void ShootStations(Gallery& gallery) {
  gallery.Begin(
      {"quest q_c_wheat_20", "land land_rocks", "land land_farm", "built market", "tickets 0"});
  for (OfferStation* station : Scenes::Active().FindAll<OfferStation>()) {
    station->OnTriggerAppear();
    gallery.Shoot("window_" + station->Object().name);
    // Leaves the station again, so that its window is not in the next one's picture.
    station->OnExitAppear();
  }
  gallery.session.Wait(1);
  // All carts are set off before the stations are gone through one by one.
  for (AdsCart* cart : Scenes::Active().FindAll<AdsCart>()) cart->OnTriggerAppear();
  for (AdvertStation* station : Scenes::Active().FindAll<AdvertStation>()) {
    gallery.LookAt(station->Position(), 8);
    gallery.Shoot(station->Object().name, 1);
    station->OnExitAppear();
    // Starting its time now puts the station at the beginning of its rest for the second picture.
    station->SetStartTime(Time::Now());
    station->SetupTut();
    gallery.Shoot(station->Object().name + "_resting");
  }
}

void ShootChest(Gallery& gallery) {
  gallery.Begin({"quest q_b_market"});
  // Fills several kinds of reward at once, so that one window shows them together.
  const ChestData contents{.ismultiply = true,
                           .coinValue = 120,
                           .gemValue = 3,
                           .equipments = {{"helmet1"}},
                           .blueprints = {{BlueprintType::BlueprintArmor, 2}},
                           .quests = 2};
  // Clear of his figure, where it waits to be opened.
  const Vec2 place = PlayerController::Instance().chestPos->Position() + kClearOfTheHero;
  Chest& chest = Chest::Spawn(std::make_shared<ChestData>(contents), place);
  gallery.Shoot("chest", 3);
  // Stands in for the hero walking up and stopping, which nobody does here.
  chest.isPlayerEnter = true;
  chest.CheckPlayerStop();
  gallery.Shoot("window_chest");
  gallery.finger.Tap("PanelChest/claim");
  gallery.Shoot("chest_open", 1.2);

  // Opened without a chest in the scene, for a picture with fewer rewards.
  OpenWindow(&PanelManager::panelChest).Get<PanelChest>().SetupPanel(true, 30, 0, 1);
  gallery.Shoot("window_chest_plain");
  // Otherwise the chest's window would still be open behind the boost gift.
  gallery.CloseWindows();
  OpenWindow(&PanelManager::panelBoostHarvest).Get<PanelBoostHarvest>().axeboost->SetupPanel(true);
  gallery.Shoot("window_boost_gift");
}

// Nothing else here uses these objects; constructing them at program start is what hands the
// functions over.
const Gallery::Set kAdverts("adverts", ShootAdverts);
const Gallery::Set kStations("stations", ShootStations);
const Gallery::Set kChest("chest", ShootChest);

}  // namespace
}  // namespace playtest
