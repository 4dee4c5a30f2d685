/*
 * Tracks which objects stand on which cells and answers whether an area is free. InitMap fixes the
 * extent from the buildable tiles; after that, GridObjects enter and leave the per-cell lists
 * through their area. DrawMoveTiles applies the same test as CanTakeArea, but also paints the
 * result and reports it.
 */
#include "world/grid/grid_build_system.h"

#include "engine/render/camera.h"

namespace game {

void GridBuildSystem::OnRegistration() {
  // The map points at this object's own tiles, and IsTilePlaceable compares those addresses, so a
  // tile that merely looks alike does not count as buildable.
  tileBases_ = {{TileType::None, nullptr},
                {TileType::Buildable, &buildableTileBase},
                {TileType::Placeable, &greenTileBase},
                {TileType::Unplaceable, &redTileBase}};
}

std::vector<Cell> GridBuildSystem::GetCenterCells(std::vector<Cell> cells) {
  const GridBound all = GridBound::Around(cells);
  // Trims one cell from each side: 4 by 3 becomes 2 by 1. A rectangle at most two cells wide or
  // high leaves nothing.
  const GridBound inner{all.position + 1, all.size - 2};
  std::erase_if(cells, [&inner](Cell cell) { return !inner.Contains(cell); });
  return cells;
}

void GridBuildSystem::InitMap() {
  map_ = buildableTileMap->UsedBounds();
  // Drops all earlier occupants, so objects have to subscribe after this.
  occupiedTiles_.assign(static_cast<std::size_t>(map_.size.x) * map_.size.y, {});
}

void GridBuildSystem::DrawMoveTiles(const GridBound& area, bool forceAllRed) {
  // Clears the whole preview, not just this area, so the last position leaves no trace.
  ClearArea();
  bool isAllGreen = true;
  for (const Cell cell : area.AllPositionsWithin()) {
    const bool isGreen = !forceAllRed && IsTilePlaceable(cell);
    const TileType type = isGreen ? TileType::Placeable : TileType::Unplaceable;
    // Painting goes on after a red cell, since each cell shows its own state.
    TileMapExtension::SetTile(*tempTileMap, cell, tileBases_.at(type));
    isAllGreen = isAllGreen && isGreen;
  }
  onDrawMoveTiles(isAllGreen);
}

bool GridBuildSystem::IsTilePlaceable(Cell cell) const {
  return TileMapExtension::GetTile(*buildableTileMap, cell) == tileBases_.at(TileType::Buildable) &&
         GetAllObjectAtTile(cell).IsEmpty();
}

bool GridBuildSystem::CanTakeArea(const GridBound& area) const {
  const std::vector<Cell> cells = area.AllPositionsWithin();
  return std::all_of(cells.begin(), cells.end(),
                     [this](Cell cell) { return IsTilePlaceable(cell); });
}

Cell GridBuildSystem::ScreenToCell(Vec2 pixel) const {
  return WorldToCell(Camera::ScreenToWorld(pixel));
}

// The cell must lie in `map_`. With the map at (-2,-1) and 5 wide, cell (1,1) is (3,2) inside it,
// giving 2 * 5 + 3 = 13.
std::size_t GridBuildSystem::IndexOf(Cell cell) const {
  const Cell inside = cell - map_.position;
  return static_cast<std::size_t>(inside.y) * map_.size.x + inside.x;
}

bool GridBuildSystem::TryGetObjectsAtTile(Cell cell, Occupants& objects) const {
  objects = GetAllObjectAtTile(cell);
  return map_.Contains(cell);
}

GridBuildSystem::Occupants GridBuildSystem::GetAllObjectAtTile(Cell cell) const {
  return map_.Contains(cell) ? occupiedTiles_[IndexOf(cell)] : Occupants();
}

void GridBuildSystem::SubscribeOccupiedTiles(const GridBound& bounds, SceneObject& object) {
  for (const Cell cell : bounds.AllPositionsWithin()) {
    // Cells beyond the map are skipped, so an area may overhang its edge.
    if (map_.Contains(cell)) occupiedTiles_[IndexOf(cell)].Add(object);
  }
}

void GridBuildSystem::UnsubscribeOccupiedTiles(const GridBound& bounds, SceneObject& object) {
  for (const Cell cell : bounds.AllPositionsWithin()) {
    if (map_.Contains(cell)) occupiedTiles_[IndexOf(cell)].Remove(object);
  }
}

void GridObject::Init(Cell cellPos) {
  OriginPos = cellPos;
  // Must precede the next steps, which read the position from `area`. Cells taken earlier are not
  // released here: unsubscribe first, while `area` still describes them.
  area.position = cellPos;
  Object().SetPosition(WorldPos());
  SubscribeOccupiedTiles();
  SubscribeObstacle();
}

void GridObject::SubscribeOccupiedTiles() {
  GridBuildSystem::Instance().SubscribeOccupiedTiles(area, Object());
}

void GridObject::UnsubscribeOccupiedTiles() {
  GridBuildSystem::Instance().UnsubscribeOccupiedTiles(area, Object());
}

}  // namespace game
