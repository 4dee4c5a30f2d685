#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;
struct TweenState;

/// A handle on a change over time. It plays by itself from the moment it is made, also while its
/// object is switched off, and ends silently with its owner. An empty handle ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  /// The default is `OutQuad`.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetClock(Clock clock);
  /// Plays there and back again without end.
  Tween& Yoyo();
  /// Called once the delay is over.
  Tween& OnStart(const Referable& owner, std::function<void()> action);
  Tween& OnComplete(const Referable& owner, std::function<void()> action);

  /// For sequences: `step` plays after everything so far.
  Tween& Append(const Tween& step);
  /// For sequences: `step` starts together with the step appended last.
  Tween& Join(const Tween& step);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> action);

  bool IsPlaying() const;
  /// Stops where it is, without completing.
  void Kill();
  /// For routines: `co_await TweenScale(…).Finished()`.
  Wait Finished() const;

 private:
  std::shared_ptr<TweenState> state_;
};

/// Calls `apply` in every frame with the eased share, from 0 to 1. `begin` runs before the first
/// call.
Tween TweenValue(const Referable& owner, float seconds, std::function<void(float)> apply,
                 std::function<void()> begin = {});

/// Changes a number, vector or colour that belongs to `owner`, such as a volume or a tint.
template <class T>
Tween TweenField(const Referable& owner, T& field, std::type_identity_t<T> to, float seconds) {
  auto from = std::make_shared<T>(field);
  return TweenValue(
      owner, seconds, [&field, from, to](float share) { field = Lerp(*from, to, share); },
      [&field, from] { *from = field; });
}

Tween TweenMove(SceneObject& object, Vec2 position, float seconds);
Tween TweenLocalMove(SceneObject& object, Vec2 localPosition, float seconds);
Tween TweenScale(SceneObject& object, Vec2 scale, float seconds);
Tween TweenScale(SceneObject& object, float scale, float seconds);
Tween TweenRotate(SceneObject& object, float degrees, float seconds);
Tween TweenFade(SceneObject& object, float alpha, float seconds);

enum class PathShape { Straight, Curved };

/// Moves through the local positions `points` at an even pace.
Tween TweenLocalPath(SceneObject& object, std::vector<Vec2> points, PathShape shape, float seconds);

/// An empty sequence. Its steps follow its clock and end with it.
Tween Sequence(const Referable& owner);

Tween DelayedCall(const Referable& owner, float seconds, std::function<void()> action,
                  Clock clock = Clock::Game);

void KillTweens(const Referable& owner);

/// Advances every tween by one frame.
void UpdateTweens();

}  // namespace engine
