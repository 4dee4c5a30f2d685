#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class JsonWriter;
}

namespace service_sdk {

/// One parameter of an analytics event. Numbers travel as texts.
struct Parameter {
  Parameter() = default;
  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  Parameter(std::string name, std::integral auto value)
      : Parameter(std::move(name), std::to_string(value)) {}
  Parameter(std::string name, double value);

  std::string ToJson() const;
  auto Layout() { return std::tie(name, value); }

  std::string name;
  std::string value;
};

struct EventItem {
  EventItem() = default;
  explicit EventItem(std::string eventName, std::vector<Parameter> parameters = {})
      : eventName(std::move(eventName)), parameters(std::move(parameters)) {}

  void AddParameter(Parameter parameter) { parameters.push_back(std::move(parameter)); }

  /// The parameters become one object, in which the last value of a name counts.
  std::string ToJson() const;
  void WriteTo(engine::JsonWriter& writer) const;
  auto Layout() { return std::tie(eventName, parameters); }

  std::string eventName;
  std::vector<Parameter> parameters;
};

using EventBatch = std::vector<EventItem>;

struct CounterItem {
  Parameter ToParamter() const { return {paramterName, value}; }

  std::string paramterName;
  std::int64_t value = 0;
};

}  // namespace service_sdk
