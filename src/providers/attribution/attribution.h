#pragma once

#include <map>
#include <string>

#include "engine/json/record.h"
#include "engine/scene/component.h"

namespace providers {

struct AttributionEvent {
  std::string token;
  std::map<std::string, std::string> callbackParameters;

  void Describe(engine::Fields& field) {
    field("token", token);
    field("callbackParameters", callbackParameters);
  }
};

struct AdRevenue {
  /// The mediation service that reports it.
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;

  void Describe(engine::Fields& field) {
    field("source", source);
    field("revenue", revenue);
    field("currency", currency);
    field("network", network);
    field("unit", unit);
    field("placement", placement);
  }
};

/// A service that credits milestones and revenue to the campaign that brought the player. It takes
/// them whether or not it has been started.
class Attribution : public engine::Component {
 public:
  virtual void StartSession(const std::string& appToken) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  /// "" until the service has one.
  virtual std::string DeviceId() const = 0;
  virtual std::string Version() const = 0;
};

}  // namespace providers
