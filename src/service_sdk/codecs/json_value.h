#pragma once

#include <map>
#include <string>

#include "engine/json/record.h"

namespace service_sdk {

/// Any value that can be written as JSON: a text, number, bool, vector, map or record.
class JsonValue {
 public:
  JsonValue() = default;
  JsonValue(const char* text) : JsonValue(std::string(text)) {}
  template <class T>
  JsonValue(const T& value) : json_(engine::ToJson(value)) {}

  const std::string& Json() const { return json_; }
  /// A text as it is; any other value as its JSON.
  std::string Text() const {
    return json_.starts_with('"') ? engine::FromJson<std::string>(json_) : json_;
  }

  void ReadFrom(const engine::JsonNode& node) { json_ = node.Dump(); }
  void WriteTo(engine::JsonWriter& writer) const { writer.Raw(json_); }

 private:
  std::string json_ = "null";
};

using JsonMap = std::map<std::string, JsonValue>;

}  // namespace service_sdk
