#pragma once

#include <map>

#include "engine/render/drawable.h"
#include "world/grid/grid_bound.h"

namespace game {

/// Divides the plane of its object into cells.
struct CellGrid : Component {
  Vec2 cellSize{1, 1};

  /// The cell's bottom left corner.
  Vec2 CellToWorld(Cell cell) const { return Object().World().Apply(Vec2(cell) * cellSize); }
  Cell WorldToCell(Vec2 position) const;
};

/// A sprite that fills a cell.
struct CellTile {
  const Sprite* sprite = nullptr;
  Color color;
};

/// A layer of tiles that can be changed while the game runs. It lies on the origin of its grid.
class CellMap : public Drawable {
 public:
  explicit CellMap(const CellGrid& grid);

  /// None for an empty cell. A tile must outlast the map.
  const CellTile* GetTile(Cell cell) const;
  void SetTile(Cell cell, const CellTile* tile);
  void ClearAllTiles() { tiles_.clear(); }
  GridBound UsedBounds() const;

  void Draw(Painter& painter) override;

 private:
  Ref<const CellGrid> grid_;
  std::map<std::pair<int, int>, const CellTile*> tiles_;
};

struct TileMapExtension {
  static const CellTile* GetTile(const CellMap& tilemap, Cell cell) {
    return tilemap.GetTile(cell);
  }
  static void SetTile(CellMap& tilemap, Cell cell, const CellTile* tile) {
    tilemap.SetTile(cell, tile);
  }
  static Vec2 CellToWorld(const CellGrid& grid, Cell cell) { return grid.CellToWorld(cell); }
};

}  // namespace game
