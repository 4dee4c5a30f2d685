/*
 * Brings the remote configuration up in a chain of callbacks: dependency check, short delay,
 * fetch, activation, and then the backend's start. A failed check or fetch ends the chain there.
 * Until activation the getters fall back to the packaged records, so they can be called at any
 * stage.
 */
#include "ads/firebase_service_controller.h"

#include "core/config/settings.h"
#include "core/flow/scene_controller.h"
#include "engine/base/exception_log.h"
#include "engine/device/device.h"
#include "engine/tween/tween.h"
#include "providers/analytics/analytics.h"
#include "service_sdk/client/qel_core.h"

namespace game {
namespace {

constexpr float kFetchDelay = 0.3f;

}  // namespace

// Looks for the instance first, so the answer is false rather than a demand for a controller that
// does not exist yet.
bool FirebaseServiceController::isTester() { return FindInstance() && Instance().isTester_; }

void FirebaseServiceController::OnRegistration() {
  const auto onChecked = [this](providers::DependencyStatus status) {
    if (status == providers::DependencyStatus::Available) return InitFirebase();
    LogError("Could not resolve the analytics service's dependencies: {}", NameOf(status));
    hasLoadSplash = true;
  };
  analytics->SetUserProperty("device_id", Device::Info().uniqueId);
  analytics->CheckAndFixDependencies({*this, onChecked});
}

void FirebaseServiceController::InitFirebase() {
  const auto fetch = [this] {
    analytics->Fetch({*this, [this](const auto& error) { OnFetchCompleted(error); }});
  };
  // Real time is used so that a paused or slowed game clock does not hold up the fetch.
  DelayedCall(*this, kFetchDelay, fetch, Clock::Real);
}

void FirebaseServiceController::OnFetchCompleted(const std::optional<std::string>& error) {
  if (error) {
    LogError("cant fetch remote config");
    return LogException("remote configuration", *error);
  }
  Log("OnFetchCompleted");
  analytics->Activate({*this, [this] { OnActivated(); }});
}

void FirebaseServiceController::OnActivated() {
  Log("ContinueWithOnMainThread");
  // Set before the load, because RemoteValue gives an empty text until then and the getters would
  // return packaged records.
  hasCompleteInitFirebase = true;
  DataFactory::Instance().LoadRemoteConfig();
  isTester_ = DataFactory::Instance().IsTestUser();

  using enum service_sdk::Environment;
  service_sdk::QelCore& backend = service_sdk::QelCore::Instance();
  backend.SetEnvironment(isTester_ ? Development : Production);
  backend.Init();
}

AdsConfig FirebaseServiceController::GetAdsConfig() const {
  return ReadRemoteOrPackaged<AdsConfig>("ads_config");
}

DeviceID FirebaseServiceController::GetDeviceId() const {
  return ReadRemoteOrPackaged<DeviceID>("deviceid_data");
}

BuildVersion FirebaseServiceController::GetVersion() const {
  return ReadRemoteOrPackaged<BuildVersion>("build_version");
}

std::string FirebaseServiceController::RemoteValue(Text key) const {
  return hasCompleteInitFirebase && !isTestMode ? analytics->GetString(key) : "";
}

void FirebaseServiceController::LogMalformed(Text key, const JsonError& error) {
  LogError("the remote value of {} is malformed: {}", key, error.what());
}

const std::string& FirebaseServiceController::GetEventToken(EventAdjust eventAdjust) {
  // The enumerator's number is the position looked up: User_d3 is 7. The reserved numbers must
  // therefore keep their places in the table.
  return Settings::Current().attribution.eventTokens.at(static_cast<std::size_t>(eventAdjust));
}

Routine FirebaseServiceController::AutoLoadSplash(float delay) {
  co_await RealSeconds(delay);
  // The exchange reads and sets the flag in one step, so several waiting routines load the scene
  // once at most.
  if (!std::exchange(hasLoadSplash, true)) SceneController::Instance().LoadScene("Splash");
}

}  // namespace game
