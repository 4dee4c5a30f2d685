/*
 * Converts between world positions and cells, and keeps a sparse map of tiles that is drawn cell
 * by cell. Only cells with a tile have an entry, which is what lets UsedBounds measure the map.
 */
#include "world/grid/cell_map.h"

#include "engine/render/painter.h"

namespace game {

Cell CellGrid::WorldToCell(Vec2 position) const {
  const Vec2 cells = Object().World().Inverse().Apply(position) / cellSize;
  // Floor comes first so that negative positions round down: -0.5 belongs to cell -1, while
  // truncation alone would give 0.
  return {Truncate(std::floor(cells.x)), Truncate(std::floor(cells.y))};
}

CellMap::CellMap(const CellGrid& grid) : grid_(grid) { layer = Layer::Ground; }

const CellTile* CellMap::GetTile(Cell cell) const {
  const auto found = tiles_.find({cell.x, cell.y});
  return found == tiles_.end() ? nullptr : found->second;
}

void CellMap::SetTile(Cell cell, const CellTile* tile) {
  if (tile) {
    tiles_[{cell.x, cell.y}] = tile;
  } else {
    // Storing null instead would stretch UsedBounds and make Draw dereference it.
    tiles_.erase({cell.x, cell.y});
  }
}

GridBound CellMap::UsedBounds() const {
  std::vector<Cell> cells;
  for (const auto& [cell, tile] : tiles_) cells.emplace_back(cell.first, cell.second);
  return GridBound::Around(cells);
}

void CellMap::Draw(Painter& painter) {
  for (const auto& [cell, tile] : tiles_) {
    if (!tile->sprite) continue;
    const Vec2 corner = Vec2(cell.first, cell.second) * grid_->cellSize;
    painter.DrawStretched(*tile->sprite, {corner, corner + grid_->cellSize}, 1 / kArtPixelsPerUnit,
                          tile->color);
  }
}

}  // namespace game
