/*
 * Opens a field of crops once its construction is paid for, and offers a bonus for an advert while
 * the whole field regrows. Loading and completion share ShowCrops. The offer depends on
 * isPlayerTrigger and canTake, and the latter stays false for timeDelay seconds after a bonus.
 */
#include "world/fields/building_resource.h"

#include "ads/max_ads_controller.h"
#include "ads/stations/bundle_drop.h"
#include "core/save/data_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "player/resources/mineral.h"

namespace game {

void BuildingResource::Init(std::shared_ptr<BuildingData> data) {
  Building::Init(std::move(data));
  txtAmountAd->SetText(fmt::format("+{}", adAmount));
  if (IsBuilt()) return ShowCrops();
  for (const Ref<Mineral>& crop : listMineral) crop->HideStages();
}

void BuildingResource::ShowCrops() {
  for (const Ref<Mineral>& crop : listMineral) {
    crop->isAppear = true;
    crop->SetupMineral();
  }
  SetActive(circleUnlock, false);
}

void BuildingResource::CheckIfEnough() {
  if (!RefreshRequirements()) return;
  FinishConstruction();
  ShowCrops();
  // Effects play only on completion; a field loaded as built gets its crops without them.
  for (const Ref<Mineral>& crop : listMineral) crop->PlayFx();
  CheckQuest();
  Data().SaveData();
}

void BuildingResource::OnTriggerAppear() {
  // Set before the branch because CheckShowAd does nothing without it.
  isPlayerTrigger = true;
  if (IsBuilt()) return CheckShowAd();
  if (!canBuild) return;
  SetActive(requireContainer, true);
  SetActive(circleUnlock, true);
}

void BuildingResource::OnExitAppear() {
  Building::OnExitAppear();
  if (!isPlayerEnter) SetActive(btnAds, false);
}

void BuildingResource::CheckShowAd() {
  if (!isPlayerTrigger || !IsBuilt() || !canTake) return;
  const auto isRegrowing = [](const Ref<Mineral>& crop) { return crop->isCounting; };
  // A single crop that is not regrowing hides the button.
  SetActive(btnAds, std::all_of(listMineral.begin(), listMineral.end(), isRegrowing));
}

void BuildingResource::OnClickBtn() {
  if (canTake) WatchAdvert(*this, "cart_ads", [this] { GrantBonus(); });
}

void BuildingResource::GrantBonus() {
  // Cleared before the drop starts, so a further click during the pause has no effect.
  canTake = false;
  DelayedCall(*this, timeDelay, [this] { canTake = true; });
  StartRoutine(DropBonus());
}

Routine BuildingResource::DropBonus() {
  // The list must hold at least one crop, since at(0) throws on an empty one.
  const ItemsData bonus{listMineral.at(0)->itemType, adAmount};
  co_await DropBundles(bonus, Object(), {*this, [this](int added) { CheckQuestAds(added); }});
  SetActive(btnAds, false);
}

}  // namespace game
