#pragma once

#include <set>

#include "providers/mediation/mediation.h"

namespace providers {

class AdvertCard;

/// Needs no network: every advert is a placeholder that is always to be had and earns nothing.
class LocalMediation : public Mediation {
 public:
  engine::Ref<AdvertCard> card;
  /// The strip along the bottom of the screen.
  engine::Ref<engine::SceneObject> banner;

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

  std::set<AdFormat> loaded_;
  AdInfo showing_;
  bool isVerbose_ = false;
};

}  // namespace providers
