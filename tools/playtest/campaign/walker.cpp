#include "playtest/campaign/walker.h"

#include <fmt/core.h>

#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

/// Whoever is this near to the middle of a zone may be in it.
constexpr float kZoneReach = 1.5f;
constexpr Vec2 kStepBack{0, -1.8f};
constexpr double kTradePause = 0.9;
constexpr double kWindowPatience = 2;
constexpr double kIdleSeconds = 1;
/// A walk that is broken off is taken up again, but not for ever.
constexpr int kMostLegs = 6;

}  // namespace

void Walker::GoTo(Vec2 target, float radius) {
  for (int leg = 0; leg < kMostLegs; ++leg) {
    usher.ClearScreen();
    if (finger.TryWalkTo(target, radius)) return;
  }
  const Vec2 here = PlayerPosition();
  throw Stuck(fmt::format("cannot walk to ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", target.x,
                          target.y, here.x, here.y));
}

void Walker::Visit(Vec2 zone) {
  if (Distance(PlayerPosition(), zone) < kZoneReach) GoTo(zone + kStepBack);
  GoTo(zone);
}

void Walker::Trade(const SceneObject& zone) {
  Visit(zone.Position());
  Linger([] { return Bag().GetCurrentValue() - Data().Coin(); }, kTradePause);
}

void Walker::Open(std::string_view window, const SceneObject& zone) {
  Visit(zone.Position());
  session.WaitUntil([window] { return FindObject(window) != nullptr; }, window, kWindowPatience);
}

void Walker::Linger(const std::function<double()>& measure, double quietSeconds,
                    const std::function<bool()>& isDone) {
  double last = measure();
  for (double quiet = 0; quiet < quietSeconds && !(isDone && isDone()); session.Step()) {
    const double now = measure();
    const bool isQuiet = std::exchange(last, now) == now && !Ads().IsShowingAdvert();
    quiet = isQuiet ? quiet + Session::kFrame : 0;
  }
}

void Walker::Idle() {
  idleSeconds_ += kIdleSeconds;
  session.Wait(kIdleSeconds);
}

}  // namespace playtest
