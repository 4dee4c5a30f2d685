/*
 * Answers queries on a parsed map: typed properties, the frame an animated tile shows at a given
 * time, layers and objects by name, and cells by position. `TiledMap::Get` parses a map at the
 * first request for its address and keeps it in a shared service. Property readers report bad
 * values through `Fail`, which throws.
 */
#include "engine/render/tiled_map.h"

#include <charconv>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine {
namespace {

struct LoadedMaps {
  // A `std::map` does not move its elements when others are added, so references from
  // `TiledMap::Get` stay valid.
  std::map<std::string, TiledMap> byAddress;
};

template <class Number>
Number ReadNumber(const MapProperties& properties, std::string_view key, std::string_view problem) {
  const std::string text = properties.String(key);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit, so the check of `end` is what
  // rejects "12px". Empty text and numbers out of range set `error`.
  if (error != std::errc() || end != text.data() + text.size()) properties.Fail(key, problem);
  return number;
}

template <class T>
const T* FindNamed(const std::vector<T>& all, std::string_view name) {
  // The first of several with one name wins. The pointer leads into the vector and lasts until
  // that changes.
  const auto found =
      std::find_if(all.begin(), all.end(), [name](const T& one) { return one.name == name; });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

std::string MapProperties::String(std::string_view key, std::optional<std::string> fallback) const {
  if (const auto found = values.find(key); found != values.end()) return found->second;
  if (!fallback) Fail(key, "missing");
  return *fallback;
}

int MapProperties::Int(std::string_view key, std::optional<int> fallback) const {
  // The fallback stands in for an absent key only; a malformed value still throws.
  return fallback && !Has(key) ? *fallback : ReadNumber<int>(*this, key, "not a whole number");
}

float MapProperties::Float(std::string_view key, std::optional<float> fallback) const {
  return fallback && !Has(key) ? *fallback : ReadNumber<float>(*this, key, "not a number");
}

bool MapProperties::Bool(std::string_view key, std::optional<bool> fallback) const {
  if (fallback && !Has(key)) return *fallback;
  const std::string text = String(key);
  if (text != "true" && text != "false") Fail(key, "neither true nor false");
  return text == "true";
}

void MapProperties::Fail(std::string_view key, std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}: {}", owner, key, problem));
}

const Sprite& MapTile::SpriteAt(double time) const {
  // A still tile has a frame of 0 seconds, which would make the period below zero-length.
  if (frames.size() == 1) return *frames.front().sprite;
  double period = 0;
  for (const Frame& frame : frames) period += frame.seconds;
  // With frames of 0.1 and 0.2 seconds, time 0.75 leaves 0.15; the first frame takes that to 0.05,
  // the second below zero, so the second shows.
  double left = std::fmod(time, period);
  for (const Frame& frame : frames) {
    left -= frame.seconds;
    if (left < 0) return *frame.sprite;
  }
  // Reached when rounding leaves a remainder, or when all durations are 0 and `left` is not a
  // number.
  return *frames.back().sprite;
}

const TiledMap& TiledMap::Get(const std::string& address) {
  auto& maps = Service<LoadedMaps>().byAddress;
  // If parsing throws, nothing has been stored, and the next request tries again.
  if (!maps.contains(address)) maps.emplace(address, Parse(Assets::Read(address), address));
  return maps.at(address);
}

const MapLayer* TiledMap::FindLayer(std::string_view name) const { return FindNamed(layers, name); }

const MapObject* TiledMap::FindObject(std::string_view name) const {
  return FindNamed(objects, name);
}

MapCell TiledMap::CellAt(const MapLayer& layer, int column, int row) const {
  const bool isInside = column >= 0 && column < columns && row >= 0 && row < rows;
  return isInside ? layer.cells[row * columns + column] : MapCell();
}

}  // namespace engine
