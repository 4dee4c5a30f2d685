/*
 * Computes with rectangles of cells whose upper edge is exclusive, so a zero size means no cells.
 */
#include "world/grid/grid_bound.h"

namespace game {

GridBound GridBound::Around(const std::vector<Cell>& cells) {
  if (cells.empty()) return {};
  Rect rect{cells.front(), cells.front()};
  // Adding cell + 1 takes in the cell's far edge. Cells (2,3) and (4,3) give a rectangle from
  // (2,3) to (5,4), hence size (3,1).
  for (const Cell cell : cells) rect = rect.Including(cell).Including(cell + 1);
  return FromRect(rect);
}

GridBound GridBound::FromRect(const Rect& rect) { return {rect.min, rect.Size()}; }

bool GridBound::Contains(Cell cell) const {
  const Cell inside = cell - position;
  return inside.x >= 0 && inside.y >= 0 && inside.x < size.x && inside.y < size.y;
}

std::vector<Cell> GridBound::AllPositionsWithin() const {
  std::vector<Cell> cells;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) cells.push_back(position + Cell(x, y));
  }
  return cells;
}

// Takes left and right per row, then below and above per column: a 3 by 1 area has 2 + 6 = 8
// neighbours.
std::vector<Cell> GridBound::AllPositionNextTo() const {
  std::vector<Cell> cells;
  for (int y = 0; y < size.y; ++y) {
    cells.push_back(position + Cell(-1, y));
    cells.push_back(position + Cell(size.x, y));
  }
  for (int x = 0; x < size.x; ++x) {
    cells.push_back(position + Cell(x, -1));
    cells.push_back(position + Cell(x, size.y));
  }
  return cells;
}

}  // namespace game
