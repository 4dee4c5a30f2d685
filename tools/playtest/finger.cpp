#include "playtest/finger.h"

#include "core/camera/camera_controller.h"
#include "core/flow/game_manager.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

constexpr double kTapPatience = 8;
/// As a share of the screen's width.
constexpr float kStickTilt = 0.1f;
/// A walker who has come no nearer to where he is heading in this many frames gets nowhere, even
/// while he glides round what is in his way.
constexpr int kStallFrames = 45;
constexpr float kStallDistance = 0.3f;

/// A place where the finger would get the joystick and nothing else.
std::optional<Vec2> FreeSpot() {
  if (!Session::IsLevelReady()) return std::nullopt;
  const SceneObject& joystick = GameManager::Instance().JoyStickPanel->joystick->Object();
  for (const Vec2 share : {Vec2(0.5f, 0.25f), Vec2(0.3f, 0.33f), Vec2(0.7f, 0.33f)}) {
    const Vec2 pixel = share * Screen::Size();
    const bool hasButton = Physics::Pick(Camera::ScreenToWorld(pixel), OnclickObj::kTag);
    if (Pointer::ObjectAt(pixel) == &joystick && !hasButton) return pixel;
  }
  return std::nullopt;
}

/// Tells when a walker has come no nearer to `goal` for a while.
class ProgressWatch {
 public:
  explicit ProgressWatch(Vec2 goal) : goal_(goal), nearest_(Distance(PlayerPosition(), goal)) {}

  /// Call after each frame of the walk.
  bool HasStalled() {
    const float distance = Distance(PlayerPosition(), goal_);
    if (distance <= nearest_ - kStallDistance) {
      nearest_ = distance;
      frames_ = 0;
    }
    return ++frames_ >= kStallFrames;
  }

 private:
  Vec2 goal_;
  float nearest_;
  int frames_ = 0;
};

}  // namespace

void Finger::TapAt(Vec2 pixel) {
  Lift();
  Input::Press(pixel);
  session_.Step(2);
  Input::Release();
  session_.Step(2);
}

void Finger::Tap(std::string_view name) {
  TapFirstInReach([name] { return FindObjects(name); }, name);
}

void Finger::Tap(SceneObject& object) {
  TapFirstInReach(
      [target = Ref(object)] {
        return target ? std::vector{target.Get()} : std::vector<SceneObject*>();
      },
      object.Path());
}

void Finger::TapFirstInReach(const std::function<std::vector<SceneObject*>()>& candidates,
                             std::string_view name) {
  constexpr float kStill = 1;
  Lift();
  Vec2 lastSeen{-1, -1};
  for (const double deadline = session_.PlayedSeconds() + kTapPatience;
       session_.PlayedSeconds() < deadline; session_.Step()) {
    const std::vector<SceneObject*> objects = candidates();
    const auto inReach = std::find_if(objects.rbegin(), objects.rend(),
                                      [](const SceneObject* object) { return CanTap(*object); });
    if (inReach != objects.rend()) {
      // Nobody aims at what is still flying in.
      const Vec2 pixel = ScreenPointOf(**inReach);
      if (Distance(std::exchange(lastSeen, pixel), pixel) < kStill) return TapAt(pixel);
    } else if (!objects.empty()) {
      ScrollTowards(*objects.back());
    }
  }
  throw Stuck(
      fmt::format("cannot tap {}: it is {}", name,
                  candidates().empty() ? "not there" : "covered, off the screen or disabled"));
}

void Finger::ScrollTowards(const SceneObject& object) {
  const ScrollView* view = object.FindInParents<ScrollView>();
  if (!view || !view->IsEnabled()) return;
  const Rect area = view->Frame().WorldRect();
  const Vec2 pixel = ScreenPointOf(object);
  if (area.Grown(-1).Contains(pixel)) return;
  const Vec2 axis = view->Direction() == Axis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
  const Vec2 pull = Normalized((area.Centre() - pixel) * axis) * area.Size() * 0.2f;
  Drag(area.Centre() - pull, area.Centre() + pull, 0.5);
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
  Lift();
  Input::Press(from);
  session_.Step();
  const int frames = std::max(Truncate(seconds / Session::kFrame), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    session_.Step();
  }
  Input::Release();
  session_.Step();
}

bool Finger::Steer(Vec2 direction) {
  if (!stickCentre_) {
    stickCentre_ = FreeSpot();
    if (!stickCentre_) return false;
    Input::Press(*stickCentre_);
    session_.Step();
  }
  Input::Move(*stickCentre_ + Normalized(direction) * kStickTilt * Screen::Size().x);
  session_.Step();
  return true;
}

void Finger::Lift() {
  if (!std::exchange(stickCentre_, std::nullopt)) return;
  Input::Release();
  session_.Step();
}

bool Finger::TryWalkTo(Vec2 target, float radius, const std::function<bool()>& shouldStop) {
  constexpr int kTries = 3;
  bool hasArrived = false;
  const auto mustStop = [&] { return !Session::IsLevelReady() || (shouldStop && shouldStop()); };
  for (int i = 0; i < kTries && !hasArrived && !mustStop(); ++i) {
    hasArrived = FollowPath(target, radius, mustStop);
  }
  Lift();
  return hasArrived;
}

bool Finger::FollowPath(Vec2 target, float radius, const std::function<bool()>& shouldStop) {
  // The way ends where he stands, short of the target.
  constexpr float kShutIn = 1;
  const std::vector<Vec2> corners = NavGrid::Current()->FindPath(PlayerPosition(), target);
  const bool isShutIn = !corners.empty() && Distance(corners.back(), target) > radius &&
                        Distance(corners.back(), PlayerPosition()) < kShutIn;
  if (isShutIn && SlipOut(target, shouldStop)) return false;
  for (const Vec2 corner : corners) {
    ProgressWatch progress(corner);
    while (Distance(PlayerPosition(), corner) > kArrived) {
      if (Distance(PlayerPosition(), target) <= radius) return true;
      if (!Steer(corner - PlayerPosition()) || shouldStop() || progress.HasStalled()) return false;
    }
  }
  return !corners.empty();
}

bool Finger::SlipOut(Vec2 target, const std::function<bool()>& shouldStop) {
  // Farther than this, what parts him from the target is more than the gap between two rocks.
  constexpr float kSlipRange = 3;
  NavGrid& grid = *NavGrid::Current();
  const Vec2 exit = grid.NearestReachable(target, PlayerPosition());
  // Ground that the grid leads him to is no way out.
  if (Distance(exit, PlayerPosition()) > kSlipRange) return false;
  if (grid.NearestReachable(PlayerPosition(), exit) == exit) return false;
  ProgressWatch progress(exit);
  while (Distance(PlayerPosition(), exit) > kArrived) {
    if (!Steer(exit - PlayerPosition()) || shouldStop() || progress.HasStalled()) return false;
  }
  return true;
}

void Finger::WalkTo(Vec2 target, float radius) {
  // Farther than this from its target, a walk has ended at a barrier and not beside the target.
  constexpr float kBeside = 3;
  // The joystick may be covered for a moment, by an intro or a closing window.
  const bool hasArrived =
      session_.TryWaitUntil([&] { return TryWalkTo(target, radius); }, kTapPatience);
  if (!hasArrived || Distance(PlayerPosition(), target) > radius + kBeside) {
    throw Stuck(fmt::format("cannot walk to ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", target.x,
                            target.y, PlayerPosition().x, PlayerPosition().y));
  }
}

}  // namespace playtest
