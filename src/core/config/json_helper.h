/*
 * Converts between JSON text and vectors of records. `ArrayToJsonString` writes the envelope, so
 * its output is read back with `FromJsonString`, not with `ArrayFromJson`.
 */
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/json/record.h"

namespace game {

/// Arrays of records, bare or in the envelope `{"Items": […]}`. What does not parse throws.
struct JsonHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> Items;

    void Describe(Fields& field) { field("Items", Items); }
  };

  template <class T>
  static std::vector<T> ArrayFromJson(std::string_view json) {
    return FromJson<std::vector<T>>(json);
  }

  template <class T>
  static std::vector<T> FromJsonString(std::string_view json) {
    return FromJson<Wrapper<T>>(json).Items;
  }

  template <class T>
  static std::string ArrayToJsonString(std::vector<T> array, bool prettyPrint = false) {
    const std::string json = ToJson(Wrapper<T>{std::move(array)});
    // Pretty printing parses the compact text again and dumps it indented.
    return prettyPrint ? JsonNode::Parse(json).Dump(true) : json;
  }
};

}  // namespace game
