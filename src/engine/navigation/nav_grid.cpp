#include "engine/navigation/nav_grid.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <queue>

#include "engine/base/ref_list.h"
#include "engine/base/service.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int kNoCell = -1;
constexpr int kAnyRegion = 0;
constexpr int kNoRegion = 0;
/// A change to more than this share of the cells is labelled again from scratch.
constexpr int kFloodShare = 8;
/// How far around cells that have closed a way round them is looked for. Without one, the grid is
/// labelled again from scratch, since a region may have been cut in two.
constexpr int kDetourCells = 6;
constexpr float kDiagonal = 1.41421356f;
/// Overrating the way still to go a little spares the search the many equally short ways.
constexpr float kEagerness = 1.01f;

constexpr std::array<glm::ivec2, 8> kSteps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

struct EnabledGrids : RefList<NavGrid> {};

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// In cells, by straight and diagonal steps.
float StepDistance(glm::ivec2 offset) {
  const Vec2 size = glm::abs(Vec2(offset));
  return std::max(size.x, size.y) + (kDiagonal - 1) * std::min(size.x, size.y);
}

}  // namespace

NavGrid::NavGrid(const Rect& area, float cellSize, float agentRadius)
    : area_(area),
      cellSize_(cellSize),
      // With less, a thin wall could pass between two open cells.
      clearance_(std::max(agentRadius, cellSize * 0.51f)),
      origin_(area.min - cellSize),
      size_(glm::max(Cell(glm::ceil(area.Size() / cellSize)), 1) + 2),
      isOpen_(static_cast<std::size_t>(size_.x) * size_.y),
      regions_(isOpen_.size()),
      parents_{kNoRegion},
      ranks_{0},
      visits_(isOpen_.size()),
      unscanned_{area} {
  Physics::ObstacleSwitched().AddListener(*this,
                                          [this](const Rect& bounds) { UpdateGraphs(bounds); });
}

NavGrid* NavGrid::Current() {
  const std::vector<NavGrid*> grids = Service<EnabledGrids>().All();
  return grids.empty() ? nullptr : grids.back();
}

void NavGrid::OnEnable() { Service<EnabledGrids>().Add(*this); }

void NavGrid::OnDisable() { Service<EnabledGrids>().Remove(*this); }

void NavGrid::UpdateGraphs(const Rect& bounds) {
  const Rect grown = bounds.Grown(clearance_);
  // A scan of the whole area that is still to come takes in every change within it, such as the
  // many obstacles of a scene that is being loaded.
  if (!unscanned_.empty() && Covers(unscanned_.front(), grown)) return;
  unscanned_.push_back(grown);
}

std::vector<Vec2> NavGrid::FindPath(Vec2 from, Vec2 to) {
  CatchUp();
  const int start = Nearest(from, kAnyRegion);
  if (start == kNoCell) return {};
  const int goal = Nearest(to, RegionOf(start));
  const bool isReachable = area_.Contains(to) && goal == IndexOf(CellAt(to));
  const Vec2 end = isReachable ? to : CentreOf(CellOf(goal));
  if (IsClear(from, end)) return {end};

  std::vector<Vec2> points = Search(start, goal);
  points.insert(points.begin(), from);
  points.push_back(end);
  return PullTight(points);
}

Vec2 NavGrid::NearestReachable(Vec2 from, Vec2 to) {
  CatchUp();
  const int start = Nearest(from, kAnyRegion);
  if (start == kNoCell) return to;
  const int goal = Nearest(to, RegionOf(start));
  // An open cell is clear at its middle; elsewhere in it a walker may touch an obstacle.
  const bool canStand =
      area_.Contains(to) && goal == IndexOf(CellAt(to)) && !Physics::IsBlocked(to, clearance_);
  return canStand ? to : CentreOf(CellOf(goal));
}

bool NavGrid::IsWalkable(Vec2 point) {
  CatchUp();
  return area_.Contains(point) && isOpen_[IndexOf(CellAt(point))];
}

int NavGrid::Version() {
  CatchUp();
  return version_;
}

void NavGrid::CatchUp() {
  bool hasChanged = false;
  // One area at a time, so that each relabelling starts from labels that are right.
  for (const Rect& bounds : std::exchange(unscanned_, {})) {
    std::vector<int> changed;
    ScanCells(CellAt(bounds.min), CellAt(bounds.max), changed);
    if (changed.empty()) continue;
    Relabel(changed);
    hasChanged = true;
  }
  if (hasChanged) ++version_;
}

/// Halves the block until it is clear or a single cell. Adds the cells that have changed.
void NavGrid::ScanCells(Cell first, Cell last, std::vector<int>& changed) {
  const Rect centres{CentreOf(first), CentreOf(last)};
  const bool isOpen =
      !Physics::IsBlocked(centres.Centre(), Length(centres.Size()) / 2 + clearance_);
  if (!isOpen && first != last) {
    const int axis = last.x - first.x >= last.y - first.y ? 0 : 1;
    Cell lowerLast = last;
    Cell upperFirst = first;
    lowerLast[axis] = (first[axis] + last[axis]) / 2;
    upperFirst[axis] = lowerLast[axis] + 1;
    ScanCells(first, lowerLast, changed);
    ScanCells(upperFirst, last, changed);
    return;
  }
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const int index = IndexOf({x, y});
      if (std::exchange(isOpen_[index], isOpen) != isOpen) changed.push_back(index);
    }
  }
}

void NavGrid::LabelRegions() {
  std::fill(regions_.begin(), regions_.end(), kNoRegion);
  parents_.assign(1, kNoRegion);
  ranks_.assign(1, 0);
  std::vector<int> frontier;
  for (int seed = 0; seed < std::ssize(regions_); ++seed) {
    if (!isOpen_[seed] || regions_[seed] != kNoRegion) continue;
    const int region = NewRegion();
    regions_[seed] = region;
    frontier.push_back(seed);
    while (!frontier.empty()) {
      const int index = frontier.back();
      frontier.pop_back();
      for (const int step : SideSteps()) {
        const int next = index + step;
        if (!isOpen_[next] || regions_[next] != kNoRegion) continue;
        regions_[next] = region;
        frontier.push_back(next);
      }
    }
  }
}

/// Opened cells join the regions beside them; closed cells leave theirs, which holds together
/// unless no way round them is found nearby.
void NavGrid::Relabel(const std::vector<int>& changed) {
  // A large change costs a flood anyway, and a flood also sheds the regions that have been joined.
  if (std::ssize(changed) * kFloodShare > std::ssize(isOpen_) || parents_.size() > isOpen_.size()) {
    return LabelRegions();
  }
  std::vector<int> opened;
  std::vector<int> closed;
  for (const int index : changed) (isOpen_[index] ? opened : closed).push_back(index);
  for (const int index : closed) regions_[index] = kNoRegion;
  JoinOpened(opened);
  if (!StaysWhole(closed)) LabelRegions();
}

void NavGrid::JoinOpened(const std::vector<int>& opened) {
  for (const int index : opened) {
    for (const int step : SideSteps()) {
      const int next = index + step;
      if (regions_[next] == kNoRegion) continue;
      if (regions_[index] == kNoRegion) {
        regions_[index] = RegionOf(next);
      } else {
        Join(index, next);
      }
    }
    if (regions_[index] == kNoRegion) regions_[index] = NewRegion();
  }
}

/// Whether the open cells beside the closed ones still reach one another within a few cells of
/// them. If so, every way that went through the closed cells can go round them.
bool NavGrid::StaysWhole(const std::vector<int>& closed) const {
  std::vector<int> sides;
  Cell low = size_;
  Cell high(0);
  for (const int index : closed) {
    for (const int step : SideSteps()) {
      if (isOpen_[index + step]) sides.push_back(index + step);
    }
    low = glm::min(low, CellOf(index));
    high = glm::max(high, CellOf(index));
  }
  std::sort(sides.begin(), sides.end());
  sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
  if (sides.size() < 2) return true;

  // A flood from one of them, kept within the box around the closed cells.
  low = glm::max(low - kDetourCells, Cell(0));
  high = glm::min(high + kDetourCells, size_ - 1);
  const Cell boxSize = high - low + 1;
  std::vector<std::uint8_t> isReached(static_cast<std::size_t>(boxSize.x) * boxSize.y);
  const auto reach = [&](int index) {
    const Cell inBox = CellOf(index) - low;
    if (inBox != glm::clamp(inBox, Cell(0), boxSize - 1)) return false;
    return !std::exchange(isReached[inBox.y * boxSize.x + inBox.x], true);
  };
  std::vector<int> frontier{sides.front()};
  reach(sides.front());
  while (!frontier.empty()) {
    const int index = frontier.back();
    frontier.pop_back();
    for (const int step : SideSteps()) {
      if (isOpen_[index + step] && reach(index + step)) frontier.push_back(index + step);
    }
  }
  return std::all_of(sides.begin(), sides.end(), [&](int index) {
    const Cell inBox = CellOf(index) - low;
    return isReached[inBox.y * boxSize.x + inBox.x] != 0;
  });
}

int NavGrid::NewRegion() {
  parents_.push_back(static_cast<int>(parents_.size()));
  ranks_.push_back(0);
  return parents_.back();
}

int NavGrid::RegionOf(int index) const {
  int region = regions_[index];
  while (parents_[region] != region) region = parents_[region];
  return region;
}

/// The region that leads through fewer others takes the other's.
void NavGrid::Join(int index, int other) {
  int region = RegionOf(index);
  int otherRegion = RegionOf(other);
  if (region == otherRegion) return;
  if (ranks_[region] < ranks_[otherRegion]) std::swap(region, otherRegion);
  parents_[otherRegion] = region;
  if (ranks_[region] == ranks_[otherRegion]) ++ranks_[region];
}

/// Looks in ever wider squares until none can hold a nearer cell.
int NavGrid::Nearest(Vec2 point, int region) const {
  const Cell middle = CellAt(point);
  int nearest = kNoCell;
  float distance = std::numeric_limits<float>::max();
  const auto consider = [&](Cell cell) {
    if (cell != glm::clamp(cell, Cell(0), size_ - 1)) return;
    const int index = IndexOf(cell);
    if (!isOpen_[index] || (region != kAnyRegion && RegionOf(index) != region)) return;
    if (Distance(point, CentreOf(cell)) >= distance) return;
    distance = Distance(point, CentreOf(cell));
    nearest = index;
  };
  consider(middle);
  if (nearest != kNoCell) return nearest;
  for (int ring = 1; ring < std::max(size_.x, size_.y); ++ring) {
    if (static_cast<float>(ring - 1) * cellSize_ > distance) break;
    for (int along = -ring; along < ring; ++along) {
      for (const Cell offset : {Cell(along, ring), Cell(ring, -along)}) {
        consider(middle + offset);
        consider(middle - offset);
      }
    }
  }
  return nearest;
}

/// A* from the goal back to the start. The two cells lie in one region, so there is a way. The
/// search is kept, so that another start with the same goal, as for a walker who has strayed from
/// his way, costs only the cells that it has not yet reached.
std::vector<Vec2> NavGrid::Search(int start, int goal) {
  if (goal != searchedGoal_ || version_ != searchedVersion_) {
    searchedGoal_ = goal;
    searchedVersion_ = version_;
    frontier_ = {};
    visits_[goal] = {++searches_, 0, kNoCell};
    frontier_.emplace(0, goal);
  }
  const Cell startCell = CellOf(start);
  const auto isReached = [&] {
    return visits_[start].search == searches_ && visits_[start].isClosed;
  };
  while (!isReached() && !frontier_.empty()) {
    const int index = frontier_.top().second;
    frontier_.pop();
    if (std::exchange(visits_[index].isClosed, true)) continue;
    const Cell cell = CellOf(index);
    for (const Cell step : kSteps) {
      if (!CanStep(cell, step)) continue;
      const int next = IndexOf(cell + step);
      const float cost = visits_[index].cost + StepDistance(step);
      Visit& visit = visits_[next];
      if (visit.search == searches_ && (visit.isClosed || visit.cost <= cost)) continue;
      visit = {searches_, cost, index};
      frontier_.emplace(cost + kEagerness * StepDistance(startCell - cell - step), next);
    }
  }
  std::vector<Vec2> centres;
  if (!isReached()) return centres;
  for (int index = start; index != kNoCell; index = visits_[index].previous) {
    centres.push_back(CentreOf(CellOf(index)));
  }
  return centres;
}

/// A diagonal step needs both cells beside it.
bool NavGrid::CanStep(Cell cell, Cell step) const {
  return isOpen_[IndexOf(cell + step)] && isOpen_[IndexOf({cell.x + step.x, cell.y})] &&
         isOpen_[IndexOf({cell.x, cell.y + step.y})];
}

/// Keeps only the points without which the way would leave the open cells.
std::vector<Vec2> NavGrid::PullTight(const std::vector<Vec2>& points) const {
  std::vector<Vec2> corners;
  Vec2 anchor = points.front();
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (IsClear(anchor, points[i + 1])) continue;
    anchor = points[i];
    corners.push_back(anchor);
  }
  if (corners.empty() || corners.back() != points.back()) corners.push_back(points.back());
  return corners;
}

/// Whether every cell that the line passes through is open.
bool NavGrid::IsClear(Vec2 from, Vec2 to) const {
  const Cell last = CellAt(to);
  const Vec2 way = to - from;
  const Cell step(way.x > 0 ? 1 : -1, way.y > 0 ? 1 : -1);
  for (Cell cell = CellAt(from); isOpen_[IndexOf(cell)];) {
    if (cell == last) return true;
    const Vec2 toCorner = glm::abs(CentreOf(cell) + Vec2(step) * (cellSize_ / 2) - from);
    const bool leavesSideways = toCorner.x * std::abs(way.y) < toCorner.y * std::abs(way.x);
    const int axis = cell.y == last.y || (cell.x != last.x && leavesSideways) ? 0 : 1;
    cell[axis] += step[axis];
  }
  return false;
}

NavGrid::Cell NavGrid::CellAt(Vec2 point) const {
  const Vec2 cells = (point - origin_) / cellSize_;
  return glm::clamp(Cell(Truncate(cells.x), Truncate(cells.y)), Cell(1), size_ - 2);
}

}  // namespace engine
