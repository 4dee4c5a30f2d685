/*
 * Chooses between the in-house controller and the other advert sources. A show first asks which
 * kind is preferred, and Route then picks a source that is ready, falling back on the other kind.
 * A Format carries the member functions that test and load one kind of advert, so videos and
 * interstitials share the same routing.
 */
#include "service_sdk/ads/qel_ad_manager.h"

#include "service_sdk/ads/qel_ads.h"
#include "service_sdk/client/qel_core_base.h"

namespace service_sdk {
namespace {

void Warn(const std::string& message) {
  if (QelCoreBase* client = QelCoreBase::GetInstance()) client->LogWarning(message);
}

}  // namespace

void QelAdManager::Start() {
  for (IAdsInterface* source : Object().FindAll<IAdsInterface>()) {
    // The in-house controller is held separately and must not count as an outside source. Sources
    // inactive at this moment are not collected.
    if (source->Object().IsActive() && !dynamic_cast<AdInhouseController*>(source)) {
      adOutHouseController.emplace_back(source);
    }
  }
}

bool QelAdManager::IsRewardVideoAdsReady() { return ReadyOutHouse(kVideo) || ReadyInHouse(kVideo); }

bool QelAdManager::IsInterstitialReady() {
  return ReadyOutHouse(kInterstitial) || ReadyInHouse(kInterstitial);
}

void QelAdManager::ShowVideoAds(engine::Callback<> onUserEarnedReward,
                                engine::Callback<> onAdClosed) {
  // Copies the callbacks, since the answer may come after this call has returned. When Route finds
  // no source, neither callback is run.
  const auto show = [=, this](AdSourceType preferred) {
    if (IAdsInterface* source = Route(kVideo, preferred)) {
      source->ShowVideoAds(onUserEarnedReward, onAdClosed);
    }
  };
  QelAds::GetAdSource(VideoTypeForScreen(), {*this, show});
}

void QelAdManager::ShowInterstitial(engine::Callback<> OnShowCompleted,
                                    engine::Callback<> onAdClosed) {
  const auto show = [=, this](AdSourceType preferred) {
    if (IAdsInterface* source = Route(kInterstitial, preferred)) {
      source->ShowInterstitial(onAdClosed);
      // Runs as soon as the source's show call returns, not when the advert closes; onAdClosed is
      // for that.
      OnShowCompleted();
    }
  };
  QelAds::GetAdSource(FullScreenTypeForScreen(), {*this, show});
}

IAdsInterface* QelAdManager::Route(const Format& format, AdSourceType preferred) {
  const bool prefersInHouse = preferred == AdSourceType::InHouse;
  // Preferring in-house gives the order in-house, outside, none; otherwise it is outside,
  // in-house, none. Either way in-house is tried at most once, so a miss starts one load at most.
  if (IAdsInterface* source = prefersInHouse ? TryInHouse(format) : nullptr) return source;
  if (IAdsInterface* source = ReadyOutHouse(format)) return source;
  if (format.logsMisses) Warn("No Ads OutHouse");
  if (prefersInHouse) return nullptr;
  IAdsInterface* source = TryInHouse(format);
  if (!source && format.logsMisses) Warn("No Ads Inhouse");
  return source;
}

IAdsInterface* QelAdManager::ReadyOutHouse(const Format& format) {
  // The first ready source wins, in the order in which Start collected them.
  for (const engine::Ref<IAdsInterface>& source : adOutHouseController) {
    if (source && std::invoke(format.isReady, *source)) return source.Get();
  }
  return nullptr;
}

IAdsInterface* QelAdManager::ReadyInHouse(const Format& format) {
  IAdsInterface* source = adInhouseController.Get();
  return source && std::invoke(format.isReady, source) ? source : nullptr;
}

IAdsInterface* QelAdManager::TryInHouse(const Format& format) {
  IAdsInterface* source = ReadyInHouse(format);
  // Starts a load for the benefit of later requests; this one does not wait and gets no in-house
  // source.
  if (!source && adInhouseController) std::invoke(format.load, *adInhouseController);
  return source;
}

void CustomAdsController::Start() {
  QelAdManager::Start();
  if (instance_) return Object().Destroy();
  instance_ = this;
  // Under the persistent scene, the object is not tied to the scene it started in.
  Object().SetParent(engine::Scenes::Persistent());
}

}  // namespace service_sdk
