#pragma once

#include "service_sdk/client/service_call.h"
#include "service_sdk/codecs/json_helper.h"
#include "service_sdk/ranking/ranking_records.h"

namespace service_sdk {

/// For a reply that is a bare array of `Raw`. One bad entry fails the whole call.
template <class Raw, class Record>
void SendForList(ServiceCall& call, engine::Callback<const std::vector<Record>&> onComplete) {
  call.Send([onComplete](const std::string& reply) {
    onComplete.CallUnguarded(BuildAll<Record>(JsonHelper::ArrayFromJson<Raw>(reply)));
  });
}

}  // namespace service_sdk
