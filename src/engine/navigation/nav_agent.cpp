/*
 * Moves an object along a planned path, one step per FixedUpdate. Each step settles the
 * destination, plans again if the old path no longer fits, and then walks. The plan is stored with
 * the destination, time and grid version it was made for, and NeedsPlan compares these with the
 * present.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_grid.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How often the way to a moving target is planned anew.
constexpr double kReplanSeconds = 0.25;
/// A smaller move of the destination or of the walker leaves the plan standing.
constexpr float kTolerance = 0.05f;
// Walk stops right at endDistance, where rounding may leave the object a hair outside.
constexpr float kArrivalSlack = 1e-3f;

int GridVersion() {
  NavGrid* grid = NavGrid::Current();
  return grid ? grid->Version() : 0;
}

}  // namespace

void NavAgent::SetTarget(SceneObject* target) {
  // Null always passes, since it must also clear a point that was set without a target.
  if (target && target_ == target) return;
  target_ = target;
  point_.reset();
  path_.clear();
}

void NavAgent::SetDestination(Vec2 destination) {
  if (point_ == destination) return;
  // This resets point_, so the new point has to be set afterwards.
  SetTarget(nullptr);
  point_ = destination;
}

std::optional<Vec2> NavAgent::Destination() const { return target_ ? target_->Position() : point_; }

bool NavAgent::HasReachedDestination() const {
  const std::optional<Vec2> destination = Destination();
  if (!destination) return false;
  if (Distance(Position(), *destination) <= endDistance) return true;
  // For a place that can't be reached, the path's end counts, but only if it was planned for this
  // destination.
  return IsAtPathEnd() && Distance(plannedFor_, *destination) <= kTolerance;
}

void NavAgent::FixedUpdate() {
  velocity_ = {0, 0};
  const std::optional<Vec2> destination = Destination();
  if (!destination || isStopped || maxSpeed <= 0 || Time::Delta() <= 0) return;
  if (NeedsPlan(*destination)) Plan(*destination);
  if (!path_.empty() && !HasReachedDestination()) Walk(Time::Delta());
  // Taken after the step, so that any difference at the next one is a move from elsewhere.
  leftAt_ = Position();
}

void NavAgent::OnDisable() {
  path_.clear();
  velocity_ = {0, 0};
}

bool NavAgent::NeedsPlan(Vec2 destination) const {
  if (path_.empty() || gridVersion_ != GridVersion()) return true;
  if (Distance(leftAt_, Position()) > kTolerance) return true;
  // A walker at the end of its path replans at once; one still under way waits out the interval.
  return Distance(plannedFor_, destination) > kTolerance &&
         (IsAtPathEnd() || Time::Elapsed() - plannedAt_ >= kReplanSeconds);
}

void NavAgent::Plan(Vec2 destination) {
  NavGrid* grid = NavGrid::Current();
  path_ = grid ? grid->FindPath(Position(), destination) : std::vector{destination};
  // FindPath lists the next corner first; reversed, it can be dropped with pop_back.
  std::reverse(path_.begin(), path_.end());
  plannedFor_ = destination;
  plannedAt_ = Time::Elapsed();
  gridVersion_ = GridVersion();
}

void NavAgent::Walk(float seconds) {
  Vec2 position = Position();
  float stride = maxSpeed * seconds;
  // One step may round several corners: with a stride of 0.5 and a corner 0.2 away, 0.3 is left
  // for the next stretch.
  while (path_.size() > 1 && Distance(position, path_.back()) <= stride) {
    stride -= Distance(position, path_.back());
    position = path_.back();
    path_.pop_back();
  }
  if (path_.size() == 1) {
    // At 0.23 from the end with endDistance 0.2, the stride shrinks to 0.03. Closer in, the gap is
    // negative and the walker stands.
    const float gap = Distance(position, path_.back()) - endDistance;
    stride = std::clamp(gap, 0.f, stride);
  }
  position = MoveTowards(position, path_.back(), stride);
  // Must precede SetPosition, as it measures from the old position.
  velocity_ = (position - Position()) / seconds;
  Object().SetPosition(position);
}

bool NavAgent::IsAtPathEnd() const {
  return path_.size() == 1 && Distance(Position(), path_.back()) <= endDistance + kArrivalSlack;
}

}  // namespace engine
