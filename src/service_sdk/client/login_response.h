#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/record.h"
#include "service_sdk/transport/constants.h"

namespace service_sdk {

struct LoginResponse {
  std::string accessToken;
  /// The backend's clock, in ticks.
  std::int64_t utcTime = 0;
  std::string userId;
  int logBatchSize = Constants::Current().LogBatchSize;
  int delayTimeSendScore = Constants::Current().DelayTimeSendScore;
  int delaySendTimePlay = Constants::Current().DelaySendTimePlay;
  bool isTest = false;
  bool isNew = false;

  auto Layout() {
    return std::tie(accessToken, utcTime, userId, logBatchSize, delayTimeSendScore,
                    delaySendTimePlay, isTest, isNew);
  }
  void Describe(engine::Fields& field) {
    field("accessToken", accessToken);
    field("utcTime", utcTime);
    field("userId", userId);
    field("logBatchSize", logBatchSize);
    field("delayTimeSendScore", delayTimeSendScore);
    field("delaySendTimePlay", delaySendTimePlay);
    field("isTest", isTest);
    field("isNew", isNew);
  }
};

}  // namespace service_sdk
