#include "engine/navigation/nav_grid.h"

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
  const int goal = Nearest(to, regions_[start]);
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
  const int goal = Nearest(to, regions_[start]);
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
  for (const Rect& bounds : std::exchange(unscanned_, {})) {
    hasChanged |= ScanCells(CellAt(bounds.min), CellAt(bounds.max));
  }
  if (!hasChanged) return;
  LabelRegions();
  ++version_;
}

/// Halves the block until it is clear or a single cell. Returns whether any cell has changed.
bool NavGrid::ScanCells(Cell first, Cell last) {
  const Rect centres{CentreOf(first), CentreOf(last)};
  const bool isOpen =
      !Physics::IsBlocked(centres.Centre(), Length(centres.Size()) / 2 + clearance_);
  if (!isOpen && first != last) {
    const int axis = last.x - first.x >= last.y - first.y ? 0 : 1;
    Cell lowerLast = last;
    Cell upperFirst = first;
    lowerLast[axis] = (first[axis] + last[axis]) / 2;
    upperFirst[axis] = lowerLast[axis] + 1;
    const bool hasLowerChanged = ScanCells(first, lowerLast);
    return ScanCells(upperFirst, last) || hasLowerChanged;
  }
  bool hasChanged = false;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      hasChanged |= std::exchange(isOpen_[IndexOf({x, y})], isOpen) != isOpen;
    }
  }
  return hasChanged;
}

void NavGrid::LabelRegions() {
  std::fill(regions_.begin(), regions_.end(), 0);
  std::vector<int> frontier;
  int region = 0;
  const auto claim = [&](int index) {
    if (!isOpen_[index] || regions_[index] != 0) return;
    regions_[index] = region;
    frontier.push_back(index);
  };
  for (int seed = 0; seed < std::ssize(regions_); ++seed) {
    ++region;
    claim(seed);
    while (!frontier.empty()) {
      const int index = frontier.back();
      frontier.pop_back();
      for (const int step : {1, -1, size_.x, -size_.x}) claim(index + step);
    }
  }
}

/// Looks in ever wider squares until none can hold a nearer cell.
int NavGrid::Nearest(Vec2 point, int region) const {
  const Cell middle = CellAt(point);
  int nearest = kNoCell;
  float distance = std::numeric_limits<float>::max();
  const auto consider = [&](Cell cell) {
    if (cell != glm::clamp(cell, Cell(0), size_ - 1)) return;
    const int index = IndexOf(cell);
    if (!isOpen_[index] || (region != kAnyRegion && regions_[index] != region)) return;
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

/// A*. The two cells lie in one region, so there is a way.
std::vector<Vec2> NavGrid::Search(int start, int goal) {
  using Candidate = std::pair<float, int>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  const Cell goalCell = CellOf(goal);
  visits_[start] = {++searches_, 0, kNoCell};
  for (open.emplace(0, start); open.top().second != goal;) {
    const int index = open.top().second;
    open.pop();
    if (std::exchange(visits_[index].isClosed, true)) continue;
    const Cell cell = CellOf(index);
    for (const Cell step : kSteps) {
      if (!CanStep(cell, step)) continue;
      const int next = IndexOf(cell + step);
      const float cost = visits_[index].cost + StepDistance(step);
      Visit& visit = visits_[next];
      if (visit.search == searches_ && (visit.isClosed || visit.cost <= cost)) continue;
      visit = {searches_, cost, index};
      open.emplace(cost + kEagerness * StepDistance(goalCell - cell - step), next);
    }
  }
  std::vector<Vec2> centres;
  for (int index = goal; index != kNoCell; index = visits_[index].previous) {
    centres.push_back(CentreOf(CellOf(index)));
  }
  std::reverse(centres.begin(), centres.end());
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
