#pragma once

#include "engine/base/ref_list.h"
#include "engine/scene/singleton.h"
#include "world/grid/cell_map.h"

namespace game {

enum class TileType { None, Buildable, Placeable, Unplaceable };

/// Knows which cells can be built on and what stands on them, and previews a placement in green and
/// red. Nothing in the game is placed freely so far.
class GridBuildSystem : public Singleton<GridBuildSystem> {
 public:
  using Occupants = RefList<SceneObject>;

  /// Tells whether the area that has been previewed is free.
  Event<bool> onDrawMoveTiles;
  Ref<CellGrid> gridLayout;
  Ref<CellMap> buildableTileMap;
  /// Shows the preview.
  Ref<CellMap> tempTileMap;
  CellTile buildableTileBase;
  CellTile greenTileBase;
  CellTile redTileBase;

  /// Those of `cells` that do not lie on the border of the rectangle round them all.
  static std::vector<Cell> GetCenterCells(std::vector<Cell> cells);

  /// Takes the map's extent from the buildable tiles, with every cell free.
  void InitMap();
  void ClearArea() { tempTileMap->ClearAllTiles(); }
  void DrawMoveTiles(const GridBound& area, bool forceAllRed = false);
  bool IsTilePlaceable(Cell cell) const;
  bool CanTakeArea(const GridBound& area) const;

  Vec2 CellToWorld(Cell cell) const { return TileMapExtension::CellToWorld(*gridLayout, cell); }
  Cell WorldToCell(Vec2 position) const { return gridLayout->WorldToCell(position); }
  Cell ScreenToCell(Vec2 pixel) const;

  /// False outside the map, where nothing stands.
  bool TryGetObjectsAtTile(Cell cell, Occupants& objects) const;
  Occupants GetAllObjectAtTile(Cell cell) const;
  void SubscribeOccupiedTiles(const GridBound& bounds, SceneObject& object);
  void UnsubscribeOccupiedTiles(const GridBound& bounds, SceneObject& object);

 private:
  void OnRegistration() override;
  std::size_t IndexOf(Cell cell) const;

  std::map<TileType, const CellTile*> tileBases_;
  GridBound map_;
  /// Row by row of `map_`.
  std::vector<Occupants> occupiedTiles_;
};

/// Something that takes up cells of the grid.
class GridObject : public Component {
 public:
  GridBound area;
  Cell OriginPos{0, 0};

  /// Moves to the cell and occupies its area from there.
  virtual void Init(Cell cellPos);
  virtual void SubscribeObstacle() = 0;
  virtual void UnsubscribeObstacle() = 0;
  void SubscribeOccupiedTiles();
  void UnsubscribeOccupiedTiles();

  Cell CurrentCellPos() const { return area.position; }
  Vec2 WorldPos() const { return GridBuildSystem::Instance().CellToWorld(area.position); }
};

}  // namespace game
