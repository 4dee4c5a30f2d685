#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace service_sdk {

/// Bare JSON arrays, by way of a record with the one key "Items".
class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::optional<std::vector<T>> Items;

    void Describe(engine::Fields& field) { field("Items", Items); }
  };

  /// Throws a `JsonError` unless `json` is an array of `T`.
  template <class T>
  static std::vector<T> ArrayFromJson(std::string_view json) {
    auto wrapper = engine::FromJson<Wrapper<T>>("{ \"Items\": " + std::string(json) + "}");
    if (!wrapper.Items) throw engine::JsonError("an array is missing");
    return std::move(*wrapper.Items);
  }

  template <class T>
  static std::string ArrayToJsonString(std::vector<T> array) {
    return engine::ToJson(Wrapper<T>{std::move(array)});
  }
};

}  // namespace service_sdk
