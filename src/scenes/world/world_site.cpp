/*
 * Finds objects of the world map by name or by property while the scene is being wired.
 */
#include "scenes/world/world_site.h"

#include <stdexcept>

namespace game {

const MapObject& WorldSite::Placed(std::string_view name) const {
  const MapObject* placed = map.FindObject(name);
  if (!placed) throw std::runtime_error(fmt::format("the world map has no object {}", name));
  return *placed;
}

// The pointers lead into `map.objects`, in the map's order, and hold only while that list is
// unchanged.
std::vector<const MapObject*> WorldSite::Where(std::string_view property,
                                               std::string_view value) const {
  std::vector<const MapObject*> found;
  for (const MapObject& placed : map.objects) {
    const std::string own =
        property == "type" ? placed.type : placed.properties.String(property, "");
    if (own == value) found.push_back(&placed);
  }
  return found;
}

}  // namespace game
