/*
 * Draws the cells in view in two passes, guided by a table of each cell's topmost opaque layer.
 * The constructor fills the table once, from the map as it then is. The first pass draws those
 * floors and the second blends the layers above them in order, so whatever lies beneath a floor is
 * skipped.
 */
#include "engine/render/tile_map.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

/// Which point of the tile's picture is shown at a corner of the cell.
Vec2 Flipped(const MapCell& cell, Vec2 share) {
  // This leads from the cell back to the picture, so the flips are undone in reverse and the
  // diagonal comes last. As y runs upwards, the swap needs both `1 -` terms: the top left corner
  // (0, 1) stays where it is.
  if (cell.flipX) share.x = 1 - share.x;
  if (cell.flipY) share.y = 1 - share.y;
  return cell.flipDiagonal ? Vec2(1 - share.y, 1 - share.x) : share;
}

}  // namespace

TileMap::TileMap(const TiledMap& map)
    : map_(map), floors_(static_cast<std::size_t>(map.columns) * map.rows, kNoLayer) {
  layer = Layer::Terrain;
  for (int index = 0; index < std::ssize(map.layers); ++index) {
    const MapLayer& tiles = map.layers[index];
    for (std::size_t cell = 0; cell < floors_.size(); ++cell) {
      // Layers run from bottom to top, so a later opaque one overwrites those below it.
      if (IsOpaque(tiles, tiles.cells[cell])) floors_[cell] = index;
    }
  }
}

void TileMap::Draw(Painter& painter) {
  const Rect view = painter.VisibleArea();
  const auto forEachCell = [&](const auto& draw) {
    // Clamped to the map, so that a view reaching past its edge does not index outside `floors_`.
    const int lastRow = std::min(Truncate(view.max.y / map_.tileSize.y), map_.rows - 1);
    const int lastColumn = std::min(Truncate(view.max.x / map_.tileSize.x), map_.columns - 1);
    const int firstColumn = std::max(Truncate(view.min.x / map_.tileSize.x), 0);
    for (int row = std::max(Truncate(view.min.y / map_.tileSize.y), 0); row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        draw(column, row, floors_[row * map_.columns + column]);
      }
    }
  };
  // Floors hide what is behind them and need no blending, unless the painter's own alpha makes
  // them translucent.
  painter.SetBlending(painter.alpha < 1);
  forEachCell([&](int column, int row, int floor) {
    if (floor != kNoLayer) DrawCell(painter, map_.layers[floor], column, row);
  });
  painter.SetBlending(true);
  forEachCell([&](int column, int row, int floor) {
    // Without a floor this starts at -1 + 1 = 0 and takes in every layer.
    for (int above = floor + 1; above < std::ssize(map_.layers); ++above) {
      DrawCell(painter, map_.layers[above], column, row);
    }
  });
}

bool TileMap::IsOpaque(const MapLayer& tiles, const MapCell& cell) const {
  if (cell.tile == 0 || !tiles.isVisible || tiles.opacity < 1) return false;
  const std::vector<MapTile::Frame>& frames = map_.tiles[cell.tile].frames;
  // The table does not follow the animation, so one frame with holes is enough to rule the tile
  // out.
  return std::all_of(frames.begin(), frames.end(),
                     [](const MapTile::Frame& frame) { return frame.sprite->isOpaque; });
}

void TileMap::DrawCell(Painter& painter, const MapLayer& tiles, int column, int row) const {
  const MapCell cell = map_.CellAt(tiles, column, row);
  if (cell.tile == 0 || !tiles.isVisible) return;
  // Neighbours reckon a corner that they share from the same numbers, which leaves no seam.
  const auto corner = [&](Vec2 share) {
    return Painter::Vertex{(Vec2(column, row) + share) * map_.tileSize, Flipped(cell, share),
                           Color().WithAlpha(tiles.opacity)};
  };
  painter.DrawQuad(map_.tiles[cell.tile].SpriteAt(Time::Elapsed()).region,
                   {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace engine
