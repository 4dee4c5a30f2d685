/*
 * Shows an advert button while the player is at the cart, and unloads the cart through the
 * callback handed to WatchAdvert. Unloading drops the bundles, reports each added amount to the
 * quest script and then begins the rest.
 */
#include "ads/stations/ads_cart.h"

#include "ads/max_ads_controller.h"
#include "ads/stations/bundle_drop.h"
#include "core/timing/constant.h"
#include "core/visuals/sprite_controller.h"
#include "engine/ui/label.h"
#include "quests/check_quest_script.h"
#include "world/buildings/item_require.h"

namespace game {
namespace {

/// The cart's bounce is over by then.
constexpr float kButtonDelay = 0.65f;

}  // namespace

AdsCart::AdsCart() : AdvertStation(Constant::timeAdsCart) {}

void AdsCart::OnTriggerAppear() {
  AdvertStation::OnTriggerAppear();
  RestartRoutine(showBtn_, ShowBtn());
}

Routine AdsCart::ShowBtn() {
  co_await Seconds(kButtonDelay);
  // Tested after the wait, so a cart that has begun to rest in the meantime shows no button.
  if (!isCounting) SetActive(btnAds, true);
}

void AdsCart::OnExitAppear() {
  // Without this, a player who leaves within the delay would still make the button appear behind
  // him.
  showBtn_.Stop();
  SetActive(btnAds, false);
}

void AdsCart::OnClickBtn() {
  if (!canTake || isCounting) return;
  // The cart shares its placement with the axe station.
  WatchAdvert(*this, "axe_ad", [this] { StartRoutine(Unload()); });
  Log("Watch Ads");
}

Routine AdsCart::Unload() {
  // Refuses further clicks during the drop. StartCount sets isCounting before canTake returns to
  // true, so there is no gap between the two guards.
  canTake = false;
  co_await DropBundles(itemsData, Object(), {*this, [this](int added) { CheckQuest(added); }});
  StartCount();
  canTake = true;
}

void AdsCart::CheckQuest(int value) {
  if (auto* script = Object().Find<CheckQuestScript>()) script->CheckQuestValue(value);
}

void AdsCart::SetupCart() {
  AdvertStation::SetupCart();
  itemRequire->txt->SetText(fmt::format("+{}", itemsData.value));
  LoadIcon(*itemRequire->image, NameOf(itemsData.type));
  PlayAnimation("Trigger");
}

}  // namespace game
