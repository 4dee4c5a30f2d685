/*
 * Turns an SVG sheet and its rendering into separate sprites. The SVG supplies names, frames,
 * pivots and borders in art pixels; the rendering supplies the pixels, kDensity to an art pixel
 * each way. CutSheet takes the nested svg elements in order, reads each with ReadSprite, checks
 * its place against those before it, then cuts it whole or as a grid of tiles. The first unsound
 * sprite ends the sheet with an exception that names both.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace pack_atlas {
namespace {

void Check(bool isSound, const Cutout& sprite, std::string_view problem) {
  if (isSound) return;
  throw std::runtime_error(fmt::format("{}: sprite \"{}\" {}", sprite.sheet, sprite.name, problem));
}

std::array<float, 4> FourNumbers(pugi::xml_attribute attribute, const Cutout& sprite) {
  // A missing attribute reads as four zeros, while one with fewer than four numbers is refused.
  // Spaces must separate them, as a comma stops the reading.
  std::istringstream text(attribute.as_string("0 0 0 0"));
  std::array<float, 4> numbers{};
  for (float& number : numbers) text >> number;
  Check(!text.fail(), sprite, fmt::format("needs four numbers in {}", attribute.name()));
  return numbers;
}

Cutout ReadSprite(pugi::xml_node node, const std::string& sheet) {
  Cutout sprite{.name = node.attribute("data-sprite").value(),
                .sheet = sheet,
                .atlas = node.parent().attribute("data-atlas").as_string("main")};
  Check(!sprite.name.empty(), sprite, "has no data-sprite");
  const auto whole = [&](const char* key) {
    const pugi::xml_attribute value = node.attribute(key);
    // "12.5" reads as 12 and as 12.5 and is refused. A missing attribute passes as 0, which the
    // check of the size below catches for width and height.
    Check(value.as_int() == value.as_double(), sprite, fmt::format("needs a whole {}", key));
    return value.as_int();
  };
  sprite.frame = {whole("x"), whole("y"), whole("width"), whole("height")};
  Check(sprite.frame.width > 0 && sprite.frame.height > 0, sprite, "has no size");
  const std::array<float, 4> view = FourNumbers(node.attribute("viewBox"), sprite);
  // The pivot is where the drawing has its origin: a viewBox of "-8 -16 16 32" puts it 8 right of
  // and 16 below the top left corner.
  sprite.pivot = {-view[0], -view[1]};
  sprite.borders = FourNumbers(node.attribute("data-slice"), sprite);
  return sprite;
}

/// The art pixels that show something, and one more all round to keep the edge smooth.
Box ShownPart(const Picture& picture) {
  const Box content = picture.Content();
  // Rounds outwards to art pixels, then adds one, within the frame. Content from pixel 7 up to 10
  // gives 7 / 2 - 1 = 2 and 11 / 2 + 1 = 6. Empty content still gives a box of one art pixel.
  const int left = std::max(content.x / kDensity - 1, 0);
  const int top = std::max(content.y / kDensity - 1, 0);
  const int right = std::min((content.Right() + 1) / kDensity + 1, picture.Width() / kDensity);
  const int bottom = std::min((content.Bottom() + 1) / kDensity + 1, picture.Height() / kDensity);
  return {left, top, right - left, bottom - top};
}

Cutout Cut(Cutout sprite, const Picture& sheet, bool trims) {
  const Picture whole = sheet.Cut(sprite.frame.Scaled(kDensity));
  sprite.trimmed = trims ? ShownPart(whole) : Box{0, 0, sprite.frame.width, sprite.frame.height};
  sprite.picture = whole.Cut(sprite.trimmed.Scaled(kDensity));
  return sprite;
}

/// A tile's pivot is its centre. An empty tile is trimmed, so that it takes no room.
void CutTiles(const Cutout& tileset, int size, const Picture& sheet, std::vector<Cutout>& sprites) {
  const Box& frame = tileset.frame;
  // Ensures that the loops end exactly at the frame's edge, without a partial tile.
  Check(frame.width % size == 0 && frame.height % size == 0, tileset, "does not fit its grid");
  int index = 0;
  for (int y = frame.y; y < frame.Bottom(); y += size) {
    for (int x = frame.x; x < frame.Right(); x += size) {
      Cutout tile = tileset;
      // Numbered row by row from 0, empty tiles included, so a tile's number follows from its
      // place alone.
      tile.name = fmt::format("{}/{}", tileset.name, index++);
      tile.frame = {x, y, size, size};
      tile.pivot.fill(static_cast<float>(size) / 2);
      const bool isEmpty = sheet.Cut(tile.frame.Scaled(kDensity)).Content().width == 0;
      sprites.push_back(Cut(tile, sheet, isEmpty));
    }
  }
}

void CheckPlace(const Cutout& sprite, const Picture& sheet, const std::vector<Cutout>& earlier) {
  const Box box = sprite.frame.Scaled(kDensity);
  // Cut would not fail on a frame that reaches outside; it would repeat the edge's pixels.
  Check(box.x >= 0 && box.y >= 0 && box.Right() <= sheet.Width() && box.Bottom() <= sheet.Height(),
        sprite, "reaches over the edge of the sheet");
  for (const Cutout& other : earlier) {
    // Frames that merely touch do not overlap.
    if (sprite.frame.Overlaps(other.frame)) Check(false, sprite, "overlaps " + other.name);
  }
}

}  // namespace

std::vector<Cutout> CutSheet(const std::string& svgPath, const std::string& renderPath) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_file(svgPath.c_str()); !result) {
    throw std::runtime_error(svgPath + ": " + result.description());
  }
  const Picture sheet = Picture::Read(renderPath);
  std::vector<Cutout> sprites;
  for (const pugi::xml_node node : document.child("svg").children("svg")) {
    const Cutout sprite = ReadSprite(node, svgPath);
    // Must come before the cutting, or a tileset would be found to overlap its own tiles.
    CheckPlace(sprite, sheet, sprites);
    if (const int grid = node.attribute("data-grid").as_int(); grid > 0) {
      CutTiles(sprite, grid, sheet, sprites);
    } else {
      // The mere presence of data-slice keeps the whole frame, even if its borders are all zero.
      sprites.push_back(Cut(sprite, sheet, !node.attribute("data-slice")));
    }
  }
  return sprites;
}

}  // namespace pack_atlas
