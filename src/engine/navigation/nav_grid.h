#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <queue>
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
  void ScanCells(Cell first, Cell last, std::vector<int>& changed);
  void LabelRegions();
  void Relabel(const std::vector<int>& changed);
  void JoinOpened(const std::vector<int>& opened);
  bool StaysWhole(const std::vector<int>& closed) const;
  int NewRegion();
  int RegionOf(int index) const;
  void Join(int index, int other);
  int Nearest(Vec2 point, int region) const;
  std::vector<Vec2> Search(int start, int goal);
  bool CanStep(Cell cell, Cell step) const;
  std::vector<Vec2> PullTight(const std::vector<Vec2>& points) const;
  bool IsClear(Vec2 from, Vec2 to) const;

  Cell CellAt(Vec2 point) const;
  Cell CellOf(int index) const { return {index % size_.x, index / size_.x}; }
  int IndexOf(Cell cell) const { return cell.y * size_.x + cell.x; }
  Vec2 CentreOf(Cell cell) const { return origin_ + (Vec2(cell) + 0.5f) * cellSize_; }
  /// To the four cells that share a side with a cell.
  std::array<int, 4> SideSteps() const { return {1, -1, size_.x, -size_.x}; }

  Rect area_;
  float cellSize_;
  float clearance_;
  /// A rim of blocked cells lies around the area, so that every open cell has eight neighbours.
  Vec2 origin_;
  Cell size_;
  std::vector<std::uint8_t> isOpen_;
  /// Open cells that are connected lead to the same region through `parents_`; blocked cells have
  /// 0. Openings join regions without a new flood.
  std::vector<int> regions_;
  /// For each region, the one that it has been joined to, or itself; and a bound on the length of
  /// the chains that lead to it, which keeps them short.
  std::vector<int> parents_;
  std::vector<int> ranks_;
  std::vector<Visit> visits_;
  /// The cells that the last search has found but not yet taken up, nearest first by its estimate.
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>>
      frontier_;
  int searchedGoal_ = -1;
  int searchedVersion_ = 0;
  std::vector<Rect> unscanned_;
  int searches_ = 0;
  int version_ = 0;
};

}  // namespace engine
