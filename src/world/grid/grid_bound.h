#pragma once

#include <vector>

#include "core/prelude.h"

namespace game {

using Cell = glm::ivec2;

/// A rectangle of cells.
struct GridBound {
  /// Its lowest cell.
  Cell position{0, 0};
  Cell size{0, 0};

  /// The smallest that holds all of `cells`.
  static GridBound Around(const std::vector<Cell>& cells);
  /// From and to a rectangle that is measured in cells.
  static GridBound FromRect(const Rect& rect);
  Rect ToRect() const { return {position, position + size}; }

  bool Contains(Cell cell) const;
  /// Column by column.
  std::vector<Cell> AllPositionsWithin() const;
  /// The ring around it, without the corners.
  std::vector<Cell> AllPositionNextTo() const;
};

}  // namespace game
