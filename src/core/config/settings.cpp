/*
 * Builds the installation's settings by reading the packaged record and then, if a path is given,
 * a second file into the same object.
 */
#include "core/config/settings.h"

#include "engine/assets/assets.h"
#include "engine/storage/files.h"

namespace game {
namespace {

bool IsSaveKey(std::string_view key) {
  constexpr std::size_t kLength = 6;
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return key.size() == kLength && std::all_of(key.begin(), key.end(), isLetter);
}

}  // namespace

Settings Settings::Load(const std::string& path) {
  auto settings = Assets::ReadRecord<Settings>("json/settings.json");
  if (path.empty()) return settings;
  const std::optional<std::string> text = Files::Read(path);
  // A file that was asked for but is missing is an error; the defaults do not quietly stand in for
  // it.
  if (!text) throw std::runtime_error(fmt::format("there is no settings file {}", path));
  ReadJson(JsonNode::Parse(*text, path, JsonMode::Strict), settings);
  return settings;
}

Settings& Settings::Current() { return Service<Settings>(); }

void Settings::Describe(Fields& field) {
  field("saveKey", saveKey);
  // Must follow the line that reads `saveKey`. "abcDEF" passes, "abc12f" does not.
  field.Check(IsSaveKey(saveKey), "saveKey must be six ASCII letters");
  field("backend", backend);
  field("adverts", adverts);
  field("attribution", attribution);
}

}  // namespace game
