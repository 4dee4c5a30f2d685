/*
 * Declares the stations that offer their reward in a popup. OfferStation handles the visit, the
 * claim and the rest, and leaves two steps open: which panel to show and what to grant. AdsHarvest
 * fills in both for tools and asks its subclasses only for the boost to start, while AdsMount
 * fills them in for a mount.
 */
#pragma once

#include "ads/stations/advert_station.h"
#include "core/save/player_data.h"

namespace game {

class HarvestBoostController;
class PanelBoostHarvest;
class SetupUiBoostHarvest;
class SingleOfferPanel;

/// A station whose offer is open in a popup for as long as the player stands at it.
class OfferStation : public AdvertStation {
 public:
  // Replaced at each offer and not cleared when the player leaves.
  Ref<SingleOfferPanel> panel;

  void OnTriggerAppear() override;
  void OnExitAppear() override;
  void OnClickBtn() override;

 protected:
  OfferStation(TimeSpan cooldown, const char* placement)
      : AdvertStation(cooldown), placement_(placement) {}

 private:
  // Called at most once a visit. The panel must have its adsClaimBtn, which the caller
  // dereferences.
  virtual SingleOfferPanel& OpenOffer() = 0;
  // Runs after StartCount, so the station is already resting.
  virtual void Grant() = 0;
  void Update() override;
  void OfferOnceStopped();

  // Only the pointer is kept, so the text must outlive the station; string literals do.
  const char* placement_;
  bool isPlayerIn_ = false;
  bool isOffered_ = false;
};

/// Lends a golden tool.
class AdsHarvest : public OfferStation {
 protected:
  using Preset = Ref<SetupUiBoostHarvest> PanelBoostHarvest::*;

  AdsHarvest(const char* placement, Preset preset);

 private:
  SingleOfferPanel& OpenOffer() override;
  void Grant() override;
  virtual HarvestBoostController& BoostOf(SceneObject& player) const = 0;

  // Names a member of the panel, not an object, so it can be chosen before any panel exists.
  Preset preset_;
};

struct AdsAxe : AdsHarvest {
  AdsAxe();
  HarvestBoostController& BoostOf(SceneObject& player) const override;
};

struct AdsPickaxe : AdsHarvest {
  AdsPickaxe();
  HarvestBoostController& BoostOf(SceneObject& player) const override;
};

struct AdsScythe : AdsHarvest {
  AdsScythe();
  HarvestBoostController& BoostOf(SceneObject& player) const override;
};

/// Lends a pet to ride.
class AdsMount : public OfferStation {
 public:
  AdsMount();

  MountData mountData;

 private:
  SingleOfferPanel& OpenOffer() override;
  void Grant() override;
};

}  // namespace game
