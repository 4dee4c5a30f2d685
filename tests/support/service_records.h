/*
 * Flattens the JSON lines that the services log into plain texts that a test can compare. Both
 * readers at the end go through ReadEvents and differ only in the file and the keys they name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/json_node.h"
#include "engine/storage/files.h"

// What the local services have kept in a data folder, one event a text: "name key=value …".

namespace game {

inline std::string DescribeEvent(const engine::JsonNode& name, const engine::JsonNode& parameters) {
  std::string text = name.AsString();
  for (const std::string& key : parameters.Keys()) {
    const engine::JsonNode value = parameters[key];
    // Strings go in bare and other values as JSON, so an event "buy" with {"id": "axe", "count":
    // 2} contributes " id=axe" and " count=2" after its name.
    text += " " + key + "=" + (value.IsString() ? value.AsString() : value.Dump());
  }
  return text;
}

inline std::vector<std::string> ReadEvents(const std::string& path, const char* nameKey,
                                           const char* parametersKey) {
  std::vector<std::string> events;
  // A file that cannot be read counts as empty and gives no events.
  const std::string text = engine::Files::Read(path).value_or("");
  for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
    const auto line = engine::JsonNode::Parse(text.substr(start, text.find('\n', start) - start));
    // Lines without the name key are passed over.
    if (line.Find(nameKey)) events.push_back(DescribeEvent(line[nameKey], line[parametersKey]));
  }
  return events;
}

inline std::vector<std::string> AnalyticsEvents(const std::string& folder) {
  return ReadEvents(folder + "/analytics.jsonl", "event", "parameters");
}

inline std::vector<std::string> Milestones(const std::string& folder) {
  return ReadEvents(folder + "/attribution.jsonl", "token", "callbackParameters");
}

}  // namespace game
