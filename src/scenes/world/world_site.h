#pragma once

#include <string_view>
#include <vector>

#include "engine/render/tiled_map.h"
#include "scenes/level.h"

namespace game {

/// The world scene while it is being built. Every object of the map has a scene object of its name
/// at its place; first each is filled by the builder of its type, then they are wired to one
/// another.
struct WorldSite {
  Level level;
  const TiledMap& map;
  /// The parent of the map's objects.
  SceneObject& objects;

  /// Both throw when the map has no object of that name.
  SceneObject& Object(std::string_view name) const { return objects.Child(name); }
  const MapObject& Placed(std::string_view name) const;
  /// The map's objects whose `property` is `value`; the property "type" is their type.
  std::vector<const MapObject*> Where(std::string_view property, std::string_view value) const;
};

using MapObjectBuilder = void (*)(SceneObject& object, const MapObject& placed);

}  // namespace game
