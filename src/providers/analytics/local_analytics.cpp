/*
 * Stands in for an analytics service with local files. Events and user properties are appended as
 * one JSON object each, while configuration passes through two stages: Fetch reads the file into
 * fetched_, and Activate copies that into active_, the only map GetString reads. Answers are
 * delivered through Soon, never from inside the call itself.
 */
#include "providers/analytics/local_analytics.h"

#include <system_error>

#include "engine/json/record.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"

namespace providers {

using namespace engine;

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> onChecked) {
  Soon([onChecked] { onChecked(DependencyStatus::Available); });
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  JsonWriter line;
  line.BeginObject();
  line.Key("userProperty");
  line.String(name);
  line.Key("value");
  line.String(value);
  line.EndObject();
  events_.Append(line.Take());
}

void LocalAnalytics::LogEvent(std::string_view name,
                              const std::vector<EventParameter>& parameters) {
  JsonWriter line;
  line.BeginObject();
  line.Key("event");
  line.String(name);
  line.Key("parameters");
  line.BeginObject();
  for (const EventParameter& parameter : parameters) {
    line.Key(parameter.name);
    // The visitor picks the JSON writer for the type held, so numbers stay numbers.
    std::visit([&line](const auto& value) { WriteJson(line, value); }, parameter.value);
  }
  line.EndObject();
  line.EndObject();
  events_.Append(line.Take());
}

void LocalAnalytics::Fetch(Callback<FetchError> onFetched) {
  Soon([this, onFetched] { onFetched(ReadConfig()); });
}

Analytics::FetchError LocalAnalytics::ReadConfig() {
  // Values of an earlier fetch must not survive a failed one; active_ stays untouched until
  // Activate.
  fetched_.clear();
  try {
    // When there is no text to read, an empty object takes its place and the fetch succeeds
    // without values.
    const std::string text = Files::Read(DataFolder::PathOf(kConfigFile)).value_or("{}");
    const JsonNode config = JsonNode::Parse(text, kConfigFile);
    for (const std::string& key : config.Keys()) {
      const JsonNode value = config[key];
      // Texts are kept without their quotes and other values as JSON: "on" becomes on, and 5
      // becomes the text 5.
      fetched_[key] = value.IsString() ? value.AsString() : value.Dump();
    }
  } catch (const JsonError& error) {
    // The fetch itself has worked: it has brought no values.
    LogError("{}", error.what());
  } catch (const std::system_error& error) {
    return error.what();
  }
  return std::nullopt;
}

void LocalAnalytics::Activate(Callback<> onActivated) {
  // A copy, so a later Fetch cannot change active values. Activating before any fetch leaves them
  // empty.
  active_ = fetched_;
  Soon(onActivated);
}

std::string LocalAnalytics::GetString(std::string_view key) const {
  const auto value = active_.find(key);
  return value == active_.end() ? "" : value->second;
}

void LocalAnalytics::Soon(std::function<void()> answer) {
  DelayedCall(*this, 0, std::move(answer), Clock::Real);
}

}  // namespace providers
