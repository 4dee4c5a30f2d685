#pragma once

#include "engine/scene/component.h"

namespace service_sdk {

/// Logs what happens to in-house adverts.
class QelAdsEventController : public engine::Component {
 private:
  void Start() override;
};

}  // namespace service_sdk
