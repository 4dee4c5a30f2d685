#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/json/record.h"

namespace engine {

/// The packaged files, by their address below the asset root, such as "data/quests.json".
class Assets {
 public:
  /// None when there is no such file or the address would lead outside the root.
  static std::optional<std::string> PathOf(std::string_view address);
  static bool Exists(std::string_view address) { return PathOf(address).has_value(); }
  /// Throws when the asset is missing.
  static std::string Read(std::string_view address);
  /// The names in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

  static JsonNode ReadJsonNode(std::string_view address);
  /// Reads a record strictly; an error names the file, the entry and the key.
  template <class T>
  static T ReadRecord(std::string_view address) {
    T record{};
    ReadJson(ReadJsonNode(address), record);
    return record;
  }

  /// Runs `load` at the start of the next frame and hands its result to `onLoaded`, unless that has
  /// lost its owner by then.
  template <class T>
  static void LoadAsync(std::type_identity_t<std::function<T()>> load, Callback<T> onLoaded) {
    Enqueue([load = std::move(load), onLoaded = std::move(onLoaded)] {
      if (onLoaded) onLoaded(load());
    });
  }

 private:
  friend class Application;
  static void Enqueue(std::function<void()> load);
  static void CompleteLoads();
};

/// The record at `T::kAddress`, read on first use and kept for the run.
template <class T>
const T& Content() {
  struct Loaded {
    T record = Assets::ReadRecord<T>(T::kAddress);
  };
  return Service<Loaded>().record;
}

}  // namespace engine
