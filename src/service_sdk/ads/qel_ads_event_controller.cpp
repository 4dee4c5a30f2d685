/*
 * Turns the static events of `AdInhouseController` into log lines. `Start` registers a listener
 * for each event, and nothing is logged before it has run.
 */
#include "service_sdk/ads/qel_ads_event_controller.h"

#include "engine/base/exception_log.h"
#include "service_sdk/ads/ad_inhouse_controller.h"

namespace service_sdk {
namespace {

// The lambda keeps the bare pointer, not a copy of the text, so `prefix` must live as long as the
// listener. The string literals passed in `Start` do.
auto LogAs(const char* prefix) {
  return [prefix](const QelAdsData& creative) {
    engine::Log("{}{}", prefix, engine::ToJson(creative));
  };
}

}  // namespace

void QelAdsEventController::Start() {
  AdInhouseController::OnAdOpenedEvent().AddListener(*this, LogAs("Opened Ad: "));
  AdInhouseController::OnAdCloseEvent().AddListener(*this, LogAs("Close Ad: "));
  AdInhouseController::OnAdClickEvent().AddListener(*this, LogAs("Click Ad: "));
  AdInhouseController::OnAdLoadFailEvent().AddListener(*this, [](const std::exception& exception) {
    engine::LogException("in-house adverts", exception.what());
  });
  AdInhouseController::OnAdOpenFailEvent().AddListener(
      *this, [](const QelAdsData& creative, const std::exception& exception) {
        engine::LogError("Open Ad {} fail: {}", creative.fileName, exception.what());
      });
}

}  // namespace service_sdk
