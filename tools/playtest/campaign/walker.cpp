#include "playtest/campaign/walker.h"

#include <fmt/core.h>

#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

/// Whoever is this near to the middle of a zone may be in it.
constexpr float kZoneReach = 1.5f;
/// A steady player stops once his feet are this far in from a pad's drawn edge towards its middle.
constexpr float kWellInside = 0.75f;
constexpr Vec2 kStepBack{0, -1.8f};
constexpr double kTradePause = 0.9;
constexpr double kWindowPatience = 2;
constexpr double kIdleSeconds = 1;
/// A walk that is broken off is taken up again, but not for ever.
constexpr int kMostLegs = 6;

/// Within the oval drawn in `pad`, shrunk towards its middle.
bool IsWellInside(const Rect& pad) {
  const Vec2 offset = (PlayerPosition() - pad.Centre()) / (pad.Size() / 2.f * kWellInside);
  return SqrLength(offset) <= 1;
}

}  // namespace

Rect Walker::PadOf(SceneObject& owner, std::string_view name) {
  const std::optional<Rect> pad = FindDrawnPlace(owner, name);
  if (!pad) throw Stuck(fmt::format("nothing is drawn at {}/{}", owner.Path(), name));
  return *pad;
}

void Walker::GoTo(Vec2 target, float radius) {
  for (int leg = 0; leg < kMostLegs; ++leg) {
    usher.ClearScreen();
    if (finger.TryWalkTo(target, radius)) return;
  }
  const Vec2 here = PlayerPosition();
  throw Stuck(fmt::format("cannot walk to ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", target.x,
                          target.y, here.x, here.y));
}

void Walker::Visit(const Rect& pad) {
  const Vec2 middle = pad.Centre();
  if (pad.Contains(PlayerPosition()) || Distance(PlayerPosition(), middle) < kZoneReach) {
    GoTo(middle + kStepBack);
  }
  StepOnto(pad);
}

void Walker::StepOnto(const Rect& pad) {
  const Vec2 middle = pad.Centre();
  const auto isOn = [&pad] { return IsWellInside(pad); };
  for (int leg = 0; leg < kMostLegs && !isOn(); ++leg) {
    usher.ClearScreen();
    std::ignore = finger.TryWalkTo(middle, Finger::kArrived, isOn);
  }
  if (isOn()) return;
  const Vec2 here = PlayerPosition();
  throw Stuck(fmt::format("cannot step onto the pad at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})",
                          middle.x, middle.y, here.x, here.y));
}

void Walker::Visit(Vec2 place) {
  if (Distance(PlayerPosition(), place) < kZoneReach) GoTo(place + kStepBack);
  GoTo(place);
}

void Walker::Trade(const Rect& pad) {
  Visit(pad);
  Linger([] { return Bag().GetCurrentValue() - Data().Coin(); }, kTradePause);
}

void Walker::Open(std::string_view window, const Rect& pad) {
  Visit(pad);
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
