/*
 * Parses a Tiled map's XML into a `TiledMap`. `MapReader` walks the elements once, in the order of
 * the file, and fills the map as it goes. The size comes first because layers and objects are
 * placed by it, and tilesets must precede the layers that use them, as each cell is checked
 * against the tiles read so far. Pixels with y downwards become units with y upwards. A failed
 * check throws an error that begins with the address of the file concerned.
 */
#include <cstdlib>
#include <filesystem>
#include <glm/common.hpp>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/render/tiled_map.h"

namespace engine {
namespace {

// The top bits of a cell's number are flags and the low ones the tile: 2147483653 is 2^31 + 5,
// tile 5 flipped in x.
constexpr std::uint32_t kFlipX = 1U << 31;
constexpr std::uint32_t kFlipY = 1U << 30;
constexpr std::uint32_t kFlipDiagonal = 1U << 29;
// Bits 0 to 27. Bit 28 counts neither as tile nor as flip and is dropped.
constexpr std::uint32_t kTileBits = (1U << 28) - 1;

pugi::xml_document ParseXml(std::string_view xml, const std::string& address) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw std::runtime_error(fmt::format("{}: {}", address, result.description()));
  return document;
}

MapProperties ReadProperties(pugi::xml_node node, std::string owner) {
  MapProperties properties{.owner = std::move(owner)};
  for (const pugi::xml_node property : node.child("properties").children("property")) {
    // Without a `value` attribute the element's own text is taken. Of two properties with one name
    // the later wins.
    properties.values[property.attribute("name").value()] =
        property.attribute("value").as_string(property.child_value());
  }
  return properties;
}

Vec2 ReadPair(pugi::xml_node node, const char* first, const char* second) {
  return {node.attribute(first).as_float(), node.attribute(second).as_float()};
}

/// The numbers in a text, whatever single marks stand between them.
std::vector<double> ReadNumbers(const char* text) {
  // Doubles hold any 32-bit cell number exactly; floats would lose low digits, and with them the
  // tile.
  std::vector<double> numbers;
  while (*text) {
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    if (end != text) numbers.push_back(number);
    // Where no number starts, one character is skipped, so each turn moves on: "3,-4 5" gives 3,
    // -4 and 5.
    text = end == text ? text + 1 : end;
  }
  return numbers;
}

/// From map pixels, whose y runs downwards.
Vec2 ToUnits(Vec2 pixels) { return Vec2(pixels.x, -pixels.y) / kArtPixelsPerUnit; }

// Good for one `Read`, which moves the map out at the end.
class MapReader {
 public:
  explicit MapReader(std::string address) : address_(std::move(address)) {}

  TiledMap Read(pugi::xml_node root) {
    // Ahead of the size check, whose error takes its address from these properties.
    map_.properties = ReadProperties(root, address_);
    map_.columns = root.attribute("width").as_int();
    map_.rows = root.attribute("height").as_int();
    map_.tileSize = ReadPair(root, "tilewidth", "tileheight") / kArtPixelsPerUnit;
    const Vec2 size = map_.Bounds().Size();
    // Also catches a document without a `map` element: its null node reads as zeros.
    if (size.x <= 0 || size.y <= 0) map_.properties.Fail("map", "has no size");
    map_.background = Color::Parse(root.attribute("backgroundcolor").value());
    // Index 0 stands for the empty cell, so tiles count from 1.
    map_.tiles.resize(1);
    ReadChildren(root);
    return std::move(map_);
  }

 private:
  void ReadChildren(pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
      const std::string_view kind = node.name();
      if (kind == "tileset") ReadTilesetEntry(node);
      if (kind == "layer") ReadLayer(node);
      if (kind == "object") ReadObject(node);
      // Layers inside groups end up in the same flat lists, in the order of the file.
      if (kind == "objectgroup" || kind == "group") ReadChildren(node);
    }
  }

  void ReadTilesetEntry(pugi::xml_node entry) {
    // The first index is read from the map's entry even when the tileset has its own file, and is
    // passed along.
    const unsigned first = entry.attribute("firstgid").as_uint(1);
    const pugi::xml_attribute source = entry.attribute("source");
    if (!source) return ReadTileset(entry, first, address_);
    // Relative to the map's folder: "../tiles/a.tsx" in "maps/world.tmx" becomes "tiles/a.tsx".
    const std::string address =
        (std::filesystem::path(address_).parent_path() / source.value()).lexically_normal();
    // The parsed document is a temporary that ends with this statement, so `ReadTileset` must keep
    // none of its nodes.
    ReadTileset(ParseXml(Assets::Read(address), address).child("tileset"), first, address);
  }

  void ReadTileset(pugi::xml_node tileset, unsigned first, const std::string& address) {
    const MapProperties properties = ReadProperties(tileset, address);
    const auto spriteOf = [&properties](unsigned id) {
      // A tileset whose `sprite` is "ground" shows "ground/5" for its tile 5.
      const std::string name = fmt::format("{}/{}", properties.String("sprite"), id);
      const Sprite* sprite = Sprites::Find(name);
      if (!sprite) properties.Fail("sprite", "there is no sprite " + name);
      return sprite;
    };
    const unsigned count = tileset.attribute("tilecount").as_uint();
    // Never shrinks, whatever order the tilesets come in. Gaps between them stay as tiles without
    // frames, which `ReadCell` rejects.
    map_.tiles.resize(std::max<std::size_t>(map_.tiles.size(), first + count));
    for (unsigned id = 0; id < count; ++id) {
      // A tile without an element gives a null node, hence no properties and no animation.
      const pugi::xml_node node =
          tileset.find_child_by_attribute("tile", "id", std::to_string(id).c_str());
      MapTile& tile = map_.tiles[first + id];
      tile.properties = ReadProperties(node, fmt::format("{}: tile {}", address, id));
      for (const pugi::xml_node frame : node.child("animation").children("frame")) {
        // Durations are in milliseconds.
        tile.frames.push_back({spriteOf(frame.attribute("tileid").as_uint()),
                               frame.attribute("duration").as_double() / 1000});
      }
      if (tile.frames.empty()) tile.frames.push_back({spriteOf(id), 0});
    }
  }

  void ReadLayer(pugi::xml_node node) {
    MapLayer& layer = map_.layers.emplace_back();
    layer.name = node.attribute("name").value();
    layer.isVisible = node.attribute("visible").as_bool(true);
    layer.opacity = node.attribute("opacity").as_float(1);
    const std::vector<double> numbers = ReadNumbers(node.child_value("data"));
    // Multiplied in 64 bits, so that a huge map cannot overflow the product.
    if (std::ssize(numbers) != std::int64_t{map_.columns} * map_.rows) {
      map_.properties.Fail(layer.name, "needs a number for each cell, as CSV");
    }
    // The file starts with the top row and `cells` with the bottom one: of 3 rows, the file's row
    // 2 becomes row 0.
    for (int row = map_.rows - 1; row >= 0; --row) {
      for (int column = 0; column < map_.columns; ++column) {
        const auto number = Truncate<std::uint32_t>(numbers[row * map_.columns + column]);
        layer.cells.push_back(ReadCell(number, layer));
      }
    }
  }

  MapCell ReadCell(std::uint32_t number, const MapLayer& layer) const {
    const std::uint32_t tile = number & kTileBits;
    // Tile 0 passes as empty. Any other must have a frame, which `MapTile::SpriteAt` relies on.
    if (tile != 0 && (tile >= map_.tiles.size() || map_.tiles[tile].frames.empty())) {
      map_.properties.Fail(layer.name, fmt::format("no tileset has the tile {}", tile));
    }
    return {static_cast<int>(tile), (number & kFlipX) != 0, (number & kFlipY) != 0,
            (number & kFlipDiagonal) != 0};
  }

  void ReadObject(pugi::xml_node node) {
    MapObject& object = map_.objects.emplace_back();
    object.id = node.attribute("id").as_int();
    object.name = node.attribute("name").value();
    // The kind of object may stand in either attribute; `type` is preferred.
    object.type = node.attribute("type").as_string(node.attribute("class").value());
    object.layer = node.parent().attribute("name").value();
    object.properties =
        ReadProperties(node, fmt::format("{}: object {} \"{}\"", address_, object.id, object.name));
    // The map's height turns a distance from the top into one from the bottom: in a map 10 units
    // high, 3 down is y = 7.
    object.position = ToUnits(ReadPair(node, "x", "y")) + Vec2(0, map_.Bounds().max.y);
    if (const pugi::xml_node polygon = node.child("polygon")) {
      ReadLine(polygon, MapObject::Shape::Polygon, object);
    } else if (const pugi::xml_node polyline = node.child("polyline")) {
      ReadLine(polyline, MapObject::Shape::Polyline, object);
    } else {
      ReadBox(node, object);
    }
  }

  static void ReadLine(pugi::xml_node node, MapObject::Shape shape, MapObject& object) {
    const std::vector<double> numbers = ReadNumbers(node.attribute("points").value());
    if (numbers.empty() || numbers.size() % 2 != 0) object.properties.Fail("points", "not pairs");
    object.shape = shape;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
      // Points are offsets from the object's position, so they need the turn of y but not the
      // map's height.
      object.points.push_back(object.position + ToUnits(Vec2(numbers[i], numbers[i + 1])));
    }
    // Starts at a real point, since an empty rectangle at the origin would stretch the bounds to
    // there.
    object.bounds = {object.points.front(), object.points.front()};
    for (const Vec2 point : object.points) {
      object.bounds = {glm::min(object.bounds.min, point), glm::max(object.bounds.max, point)};
    }
  }

  static void ReadBox(pugi::xml_node node, MapObject& object) {
    // Leads from the top left corner to the bottom right: a box 4 wide and 2 high gives (4, -2),
    // and half of it moves the position by (2, -1) to the centre. With no size the shape stays a
    // point.
    const Vec2 diagonal = ToUnits(ReadPair(node, "width", "height"));
    if (diagonal != Vec2(0, 0)) {
      object.shape =
          node.child("ellipse") ? MapObject::Shape::Ellipse : MapObject::Shape::Rectangle;
    }
    object.position += diagonal / 2.f;
    // `abs` is needed because the diagonal's y is negative.
    object.bounds = Rect::Around(object.position, glm::abs(diagonal));
  }

  std::string address_;
  TiledMap map_;
};

}  // namespace

TiledMap TiledMap::Parse(std::string_view xml, const std::string& address) {
  // The document lives until `Read` returns, so the nodes stay valid throughout.
  return MapReader(address).Read(ParseXml(xml, address).child("map"));
}

}  // namespace engine
