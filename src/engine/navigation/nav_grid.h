#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Where a walker of one radius can go, scanned from the obstacles of the physics world. It takes
/// in by itself each obstacle that is switched on or off; scans are put off until the grid is next
/// asked something. Agents walk on the grid that was enabled last; a grid that is on no object
/// answers questions all the same.
class NavGrid : public Component {
 public:
  NavGrid(const Rect& area, float cellSize, float agentRadius);

  static NavGrid* Current();

  /// Takes in the obstacles that have come, gone or moved within `bounds`.
  void UpdateGraphs(const Rect& bounds);
  /// The same for the whole area.
  void Scan() { UpdateGraphs(area_); }

  /// The corners of a short way, without `from`. When `to` is blocked or cut off, the way ends as
  /// near to it as one can get. Empty only when nothing is walkable.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to);
  /// Where a walker at `from` can go and stand nearest to `to`: `to` itself when it is so, else the
  /// middle of the nearest cell that he can reach. `to` when nothing is walkable.
  Vec2 NearestReachable(Vec2 from, Vec2 to);
  bool IsWalkable(Vec2 point);
  /// Changes whenever a scan has found a difference.
  int Version();

 private:
  using Cell = glm::ivec2;
  /// What the search knows of a cell; it holds only for the search of that number.
  struct Visit {
    int search = 0;
    float cost = 0;
    int previous = 0;
    bool isClosed = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  void CatchUp();
  bool ScanCells(Cell first, Cell last);
  void LabelRegions();
  int Nearest(Vec2 point, int region) const;
  std::vector<Vec2> Search(int start, int goal);
  bool CanStep(Cell cell, Cell step) const;
  std::vector<Vec2> PullTight(const std::vector<Vec2>& points) const;
  bool IsClear(Vec2 from, Vec2 to) const;

  Cell CellAt(Vec2 point) const;
  Cell CellOf(int index) const { return {index % size_.x, index / size_.x}; }
  int IndexOf(Cell cell) const { return cell.y * size_.x + cell.x; }
  Vec2 CentreOf(Cell cell) const { return origin_ + (Vec2(cell) + 0.5f) * cellSize_; }

  Rect area_;
  float cellSize_;
  float clearance_;
  /// A rim of blocked cells lies around the area, so that every open cell has eight neighbours.
  Vec2 origin_;
  Cell size_;
  std::vector<std::uint8_t> isOpen_;
  /// Open cells that are connected share a number; blocked cells have 0.
  std::vector<int> regions_;
  std::vector<Visit> visits_;
  std::vector<Rect> unscanned_;
  int searches_ = 0;
  int version_ = 0;
};

}  // namespace engine
