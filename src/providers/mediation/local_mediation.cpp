/*
 * Plays the mediation service with house adverts. `Load` marks a format as ready, `Show` uses that
 * mark up and starts the card, and the card's closing brings the reward and `hidden`. Answers to
 * calls go through `Soon`, so a caller has returned before its listeners hear of it. The banner
 * rotates on its own routine, with a turn separate from the card's.
 */
#include "providers/mediation/local_mediation.h"

#include "engine/base/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "providers/mediation/advert_card.h"

namespace providers {

using namespace engine;

namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;

/// What the stand-in reports of the game's own advert that it shows.
AdInfo ShownInfo(AdFormat format, const std::string& unitId, const std::string& placement = "") {
  return {.unitId = unitId, .format = format, .networkName = "house", .placement = placement};
}

}  // namespace

void LocalMediation::Awake() {
  // The card knows nothing of formats or units, so `showing_` supplies them.
  card->onClicked.AddListener(*this, [this] { Events(showing_.format).clicked(showing_); });
  card->onClosed.AddListener(*this, [this](bool wasWatched) { OnCardClosed(wasWatched); });
}

void LocalMediation::Initialize(const std::string& /*sdkKey*/, Callback<> onInitialized) {
  Soon(onInitialized);
}

void LocalMediation::Load(AdFormat format, const std::string& unitId) {
  Soon([this, advert = ShownInfo(format, unitId)] {
    loaded_.insert(advert.format);
    Events(advert.format).loaded(advert);
  });
}

// Readiness is kept by format alone: loading one unit makes every unit of that format ready.
bool LocalMediation::IsReady(AdFormat format, const std::string& /*unitId*/) const {
  return loaded_.contains(format);
}

void LocalMediation::Show(AdFormat format, const std::string& unitId,
                          const std::string& placement) {
  // The order matters: while a card plays, the erase is skipped and a loaded advert stays loaded.
  // Otherwise the erase both tests for the advert and uses it up.
  if (card->IsPlaying() || loaded_.erase(format) == 0) {
    return Soon([this, format, unitId] { Events(format).displayFailed({unitId, "not ready"}); });
  }
  if (isVerbose_) Log("showing a house advert as {} for {}", NameOf(format), placement);
  showing_ = ShownInfo(format, unitId, placement);
  const bool isRewarded = format == AdFormat::Rewarded;
  card->Play(isRewarded ? kRewardedSeconds : kInterstitialSeconds, isRewarded, TakeTurn(cardTurn_));
  // The copy keeps this report on its own advert even if `showing_` changes before it runs.
  Soon([this, advert = showing_] {
    Events(advert.format).displayed(advert);
    Events(advert.format).revenuePaid(advert);
  });
}

void LocalMediation::OnCardClosed(bool wasWatched) {
  // A copy, since a listener may show the next advert at once and overwrite `showing_`.
  const AdInfo advert = showing_;
  AdEvents& events = Events(advert.format);
  if (wasWatched && advert.format == AdFormat::Rewarded) events.rewardReceived(advert);
  events.hidden(advert);
}

void LocalMediation::CreateBanner(const std::string& unitId, const BannerOptions& /*options*/) {
  Load(AdFormat::Banner, unitId);
}

void LocalMediation::ShowBanner(const std::string& unitId) {
  RestartRoutine(bannerRotation_, RotateBanner());
  // Reported once for each call, not for each advert in the rotation; its revenue stays at the
  // default 0.
  Soon([this, advert = ShownInfo(AdFormat::Banner, unitId)] {
    Events(advert.format).revenuePaid(advert);
  });
}

void LocalMediation::HideBanner(const std::string& /*unitId*/) {
  bannerRotation_.Stop();
  banner->Object().SetActive(false);
}

void LocalMediation::CreateMRec(const std::string& unitId, AdPosition /*position*/) {
  Load(AdFormat::MRec, unitId);
}

void LocalMediation::Soon(std::function<void()> answer) {
  // Real time, because the card stops game time and `displayed` is still due while it plays.
  DelayedCall(*this, 0, std::move(answer), Clock::Real);
}

const HouseAdvert& LocalMediation::TakeTurn(std::size_t& turn) const {
  // An empty list throws here, before the remainder below would divide by zero. With three adverts
  // the turns run 0, 1, 2, 0.
  const HouseAdvert& advert = houseAdverts.at(turn);
  turn = (turn + 1) % houseAdverts.size();
  return advert;
}

Routine LocalMediation::RotateBanner() {
  while (true) {
    banner->Show(TakeTurn(bannerTurn_));
    co_await RealSeconds(kBannerSeconds);
  }
}

}  // namespace providers
