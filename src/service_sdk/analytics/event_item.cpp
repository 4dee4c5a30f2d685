/*
 * Turns analytics events and their parameters into JSON, with each parameter value written as a
 * text.
 */
#include "service_sdk/analytics/event_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/json/record.h"

namespace service_sdk {

Parameter::Parameter(std::string name, double value)
    : Parameter(std::move(name), fmt::format("{}", value)) {}

std::string Parameter::ToJson() const {
  return engine::ToJson(std::map<std::string, std::string>{{"name", name}, {"value", value}});
}

std::string EventItem::ToJson() const { return engine::ToJson(*this); }

void EventItem::WriteTo(engine::JsonWriter& writer) const {
  // Holds the last value of each name. The loop below extracts an entry when its name first turns
  // up, so a name is written once, at its first place: a=1, b=2, a=3 gives a=3, b=2. The views
  // point into `parameters`.
  std::map<std::string_view, std::string_view> unwritten;
  for (const Parameter& parameter : parameters) unwritten[parameter.name] = parameter.value;

  writer.BeginObject();
  writer.Key("eventName");
  writer.String(eventName);
  writer.Key("parameters");
  writer.BeginObject();
  for (const Parameter& parameter : parameters) {
    if (const auto entry = unwritten.extract(parameter.name)) {
      writer.Key(entry.key());
      writer.String(entry.mapped());
    }
  }
  writer.EndObject();
  writer.EndObject();
}

}  // namespace service_sdk
