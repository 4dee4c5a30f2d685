#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {

struct Sprite;

/// The custom properties of a map, an object or a tile. Asking for one that is missing and has no
/// fallback, or that is of another kind, throws an error that names the file, the object and the
/// key.
class MapProperties {
 public:
  /// What errors call their owner.
  std::string owner;
  std::map<std::string, std::string, std::less<>> values;

  bool Has(std::string_view key) const { return values.contains(key); }
  std::string String(std::string_view key, std::optional<std::string> fallback = {}) const;
  int Int(std::string_view key, std::optional<int> fallback = {}) const;
  float Float(std::string_view key, std::optional<float> fallback = {}) const;
  bool Bool(std::string_view key, std::optional<bool> fallback = {}) const;
  template <NamedEnum E>
  E Enum(std::string_view key) const {
    const std::optional<E> member = ParseEnum<E>(String(key));
    if (!member) Fail(key, "unknown name " + String(key));
    return *member;
  }

  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
};

/// Places are in world units.
struct MapObject {
  enum class Shape { Point, Rectangle, Ellipse, Polygon, Polyline };

  int id = 0;
  std::string name;
  std::string type;
  /// The name of its object layer.
  std::string layer;
  Shape shape = Shape::Point;
  /// The point itself, the centre of a rectangle or an ellipse, or the origin of a line's points.
  Vec2 position{0, 0};
  Rect bounds;
  /// The corners of a polygon or polyline, in the world.
  std::vector<Vec2> points;
  MapProperties properties;
};

struct MapTile {
  struct Frame {
    const Sprite* sprite;
    double seconds;
  };

  /// One, unless the tile is animated.
  std::vector<Frame> frames;
  MapProperties properties;

  const Sprite& SpriteAt(double time) const;
};

struct MapCell {
  /// The index in `TiledMap::tiles`; 0 for an empty cell.
  int tile = 0;
  bool flipX = false;
  bool flipY = false;
  /// Swaps the axes, ahead of the other flips.
  bool flipDiagonal = false;
};

struct MapLayer {
  std::string name;
  bool isVisible = true;
  float opacity = 1;
  /// Row by row from the bottom.
  std::vector<MapCell> cells;
};

/// A map made in Tiled, with its bottom left corner at the origin of the world.
struct TiledMap {
  int columns = 0;
  int rows = 0;
  /// In world units.
  Vec2 tileSize{0, 0};
  std::optional<Color> background;
  MapProperties properties;
  std::vector<MapTile> tiles;
  std::vector<MapLayer> layers;
  /// Of all object layers, in the order of the file.
  std::vector<MapObject> objects;

  /// The map at an address such as "maps/world.tmx", read on first use and kept for the run.
  /// Throws when it is missing or malformed.
  static const TiledMap& Get(const std::string& address);
  /// Tilesets are looked for beside `address`.
  static TiledMap Parse(std::string_view xml, const std::string& address);

  Rect Bounds() const { return {{0, 0}, tileSize * Vec2(columns, rows)}; }
  const MapLayer* FindLayer(std::string_view name) const;
  const MapObject* FindObject(std::string_view name) const;
  /// An empty cell outside the map.
  MapCell CellAt(const MapLayer& layer, int column, int row) const;
};

}  // namespace engine
