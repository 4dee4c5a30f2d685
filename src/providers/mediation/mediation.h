#pragma once

#include <array>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace providers {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

constexpr auto NamesOf(AdFormat) { return std::array{"INTER", "REWARDED", "BANNER", "MREC"}; }

enum class AdPosition { TopCenter, BottomCenter };

struct AdInfo {
  std::string unitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  std::string placement;
  /// In US dollars.
  double revenue = 0;
};

struct AdError {
  std::string unitId;
  std::string message;
};

/// What happens to the adverts of one format. All of it is raised on the main loop.
struct AdEvents {
  engine::Event<const AdInfo&> loaded;
  engine::Event<const AdError&> loadFailed;
  engine::Event<const AdInfo&> displayed;
  engine::Event<const AdError&> displayFailed;
  engine::Event<const AdInfo&> clicked;
  /// Comes before `hidden`, or not at all.
  engine::Event<const AdInfo&> rewardReceived;
  engine::Event<const AdInfo&> hidden;
  engine::Event<const AdInfo&> revenuePaid;
};

struct Consent {
  bool hasUserConsent = false;
  bool isAgeRestrictedUser = false;
  bool doNotSell = false;
};

struct BannerOptions {
  AdPosition position = AdPosition::BottomCenter;
  bool isAdaptive = true;
  /// In screen pixels.
  float width = 0;
  engine::Color background;
};

/// A service that supplies adverts.
class Mediation : public engine::Component {
 public:
  /// How revenue reports name this service.
  virtual std::string Name() const = 0;
  virtual std::string Version() const = 0;

  virtual void SetVerboseLogging(bool isVerbose) = 0;
  /// `onInitialized` runs once, in a later frame.
  virtual void Initialize(const std::string& sdkKey, engine::Callback<> onInitialized) = 0;
  virtual void SetConsent(const Consent& consent) = 0;

  // For the two formats that cover the screen. Showing an advert uses it up.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  /// A banner loads by itself and starts hidden.
  virtual void CreateBanner(const std::string& unitId, const BannerOptions& options) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void CreateMRec(const std::string& unitId, AdPosition position) = 0;

  AdEvents& Events(AdFormat format) { return events_.at(static_cast<std::size_t>(format)); }

 private:
  std::array<AdEvents, NamesOf(AdFormat{}).size()> events_;
};

}  // namespace providers
