#pragma once

#include <set>
#include <vector>

#include "engine/time/routine.h"
#include "providers/mediation/house_advert.h"
#include "providers/mediation/mediation.h"

namespace providers {

class AdvertBanner;
class AdvertCard;

/// Needs no network: every advert is one of the game's own, always to be had, and earns nothing.
class LocalMediation : public Mediation {
 public:
  /// A real banner refreshes about this often, in seconds of real time.
  static constexpr float kBannerSeconds = 30;

  engine::Ref<AdvertCard> card;
  engine::Ref<AdvertBanner> banner;
  /// The card and the banner each show them in turn; at least one.
  std::vector<HouseAdvert> houseAdverts;

  std::string Name() const override { return "local"; }
  std::string Version() const override { return "local-1.0"; }

  void SetVerboseLogging(bool isVerbose) override { isVerbose_ = isVerbose; }
  void Initialize(const std::string& sdkKey, engine::Callback<> onInitialized) override;
  /// Nothing is collected, whatever the player allows.
  void SetConsent(const Consent& /*consent*/) override {}

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

  void CreateBanner(const std::string& unitId, const BannerOptions& options) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  void CreateMRec(const std::string& unitId, AdPosition position) override;

 private:
  void Awake() override;
  void OnCardClosed(bool wasWatched);
  void Soon(std::function<void()> answer);
  /// Moves `turn` on to the advert after the one that it returns.
  const HouseAdvert& TakeTurn(std::size_t& turn) const;
  engine::Routine RotateBanner();

  std::set<AdFormat> loaded_;
  AdInfo showing_;
  std::size_t cardTurn_ = 0;
  std::size_t bannerTurn_ = 0;
  engine::RoutineHandle bannerRotation_;
  bool isVerbose_ = false;
};

}  // namespace providers
