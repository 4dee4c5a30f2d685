/*
 * Sets up the grid for placing buildings: one component holds the cell size, one map the buildable
 * cells and another the temporary tiles. InitMap runs last, when the buildable cells are filled
 * in.
 */
#include "scenes/land/build_grid.h"

#include "engine/render/sprite.h"
#include "scenes/theme/theme.h"
#include "world/grid/grid_build_system.h"

namespace game {
namespace {

constexpr float kPreviewAlpha = 0.5f;

}  // namespace

void AddBuildGrid(WorldSite& world) {
  SceneObject& object = world.level.scene.AddChild("BuildGrid");
  auto& cells = object.Add<CellGrid>();
  cells.cellSize = world.map.tileSize;

  auto& grid = object.Add<GridBuildSystem>();
  const Sprite* tile = &Sprites::Get("Ui/rounded");
  grid.greenTileBase = {tile, theme::kGreen.WithAlpha(kPreviewAlpha)};
  grid.redTileBase = {tile, theme::kRed.WithAlpha(kPreviewAlpha)};
  grid.gridLayout = cells;
  grid.tempTileMap = object.Add<CellMap>(cells);
  grid.buildableTileMap = object.Add<CellMap>(cells);
  // The map is kept as data on where building is possible and is not shown.
  grid.buildableTileMap->SetEnabled(false);

  const MapLayer& land = *world.map.FindLayer("land");
  for (const Cell cell :
       GridBound{{0, 0}, {world.map.columns, world.map.rows}}.AllPositionsWithin()) {
    // Tile 0 is an empty cell, so it never becomes buildable.
    if (world.map.CellAt(land, cell.x, cell.y).tile == 0) continue;
    grid.buildableTileMap->SetTile(cell, &grid.buildableTileBase);
  }
  grid.InitMap();
}

}  // namespace game
