/*
 * Keeps small settings in a map and rewrites their whole JSON file whenever one changes. The
 * `Preferences` methods all work on the one `Store` that `Service` gives them, which loads the
 * file as it is constructed. Getters read memory only; setters and deletions go through `Save`,
 * which logs a failed write instead of throwing, so the values in memory stay in force and the
 * next save writes them all again.
 */
#include "engine/storage/preferences.h"

#include <map>
#include <system_error>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/json/record.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Value = std::variant<double, std::string>;

/// The preferences in memory, and their file: one JSON object of numbers and texts.
class Store {
 public:
  Store() {
    try {
      Load();
    } catch (const std::exception& error) {
      LogError("{}", error.what());
      // `Load` fills the map entry by entry, so an error halfway would otherwise leave some of
      // them behind.
      values.clear();
      // Moves the unreadable file out of the way, so that the next save does not overwrite it.
      SetAside();
    }
  }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto entry = values.find(key);
    // Null both for a missing key and for a value of the other kind, which is how the getters come
    // to their fallback.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  void Set(std::string_view key, Value value) {
    // Inserts only when the key is new. The value is passed as a copy, because the next line still
    // needs it.
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    // `exchange` stores the new value and returns the old one for the comparison, so setting 5
    // over 5 writes no file. A number and a text always differ.
    if (isNew || std::exchange(entry->second, value) != value) Save();
  }

  void Save() const {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
      writer.Key(key);
      std::visit([&writer](const auto& held) { WriteJson(writer, held); }, value);
    }
    writer.EndObject();
    try {
      Files::Replace(path_, writer.Take());
    } catch (const std::system_error& error) {
      LogError("the preferences were not saved: {}", error.what());
    }
  }

  std::map<std::string, Value, std::less<>> values;

 private:
  void Load() {
    const std::optional<std::string> text = Files::Read(path_);
    if (!text) return;
    const JsonNode root = JsonNode::Parse(*text, path_);
    for (const std::string& key : root.Keys()) {
      const JsonNode member = root[key];
      values[key] = member.IsString() ? Value(member.AsString()) : Value(member.AsNumber());
    }
  }

  void SetAside() const {
    try {
      Files::SetAside(path_);
    } catch (const std::system_error& error) {
      LogError("{}", error.what());
    }
  }

  std::string path_ = DataFolder::PathOf("preferences.json");
};

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Service<Store>().values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  Store& store = Service<Store>();
  // `erase` returns how many entries went, so deleting a missing key does not touch the disk.
  if (store.values.erase(std::string(key)) > 0) store.Save();
}

void Preferences::DeleteAll() {
  Store& store = Service<Store>();
  store.values.clear();
  store.Save();
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const double* number = Service<Store>().Find<double>(key);
  return number ? Truncate(*number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const double* number = Service<Store>().Find<double>(key);
  // Converting a double beyond the range of float is undefined, so a stored 1e300 gives the
  // fallback. So does a NaN, which fails the comparison.
  const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
  return fits ? static_cast<float>(*number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
  const std::string* text = Service<Store>().Find<std::string>(key);
  return text ? *text : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
  // A double holds every 32-bit int exactly.
  Service<Store>().Set(key, static_cast<double>(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
  Service<Store>().Set(key, static_cast<double>(value));
}

void Preferences::SetString(std::string_view key, std::string value) {
  Service<Store>().Set(key, std::move(value));
}

}  // namespace engine
