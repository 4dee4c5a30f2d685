/*
 * Plays timed changes of values, alone or as steps of a sequence. `TweenValue` makes and lists the
 * shared `TweenState` behind each tween here, and the other factories and the chained setters
 * build on it. `UpdateTweens` adds up the time of each tween that is not a step and calls `Seek`,
 * which applies the eased value and seeks the steps of a sequence in turn. Ending a tween only
 * sets a flag; the list is cleared of ended ones after the loop.
 */
#include "engine/tween/tween.h"

#include "engine/base/service.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  // A tween whose owner is gone counts as over, so its functions, which may refer to the owner,
  // are no longer called.
  bool IsOver() const { return isEnded || !owner; }

  /// Shows the moment `time` seconds after the tween was made.
  void Seek(double time) {
    // Keeps rounding in the sum of frame times from costing one more frame.
    constexpr double kTolerance = 1e-5;
    const double played = time - delay + kTolerance;
    if (IsOver() || played < 0) return;
    // Runs once, at the first moment after the delay. `begin` reads the starting value only now,
    // so changes made to the object during the delay are taken into account.
    if (!std::exchange(isStarted, true)) {
      if (begin) begin();
      onStart();
    }
    // Checked again because a callback may have killed the tween or destroyed its owner.
    if (apply && !IsOver()) apply(Eased(ease, Share(played)));
    // Indexed because a callback may append to this sequence while the loop runs.
    for (std::size_t i = 0; i < steps.size() && !IsOver(); ++i) {
      // Gives the step its own time: with a delay of 1 and a start of 2, moment 3.5 is 0.5 for the
      // step. One that has not begun gets a negative time and does nothing; one that a long frame
      // jumps past still starts, shows its end and completes.
      steps[i].tween->Seek(time - delay - steps[i].start);
    }
    // A yoyo never completes by itself; it plays until it is killed or its owner goes.
    if (played < duration || isYoyo || IsOver()) return;
    // Set before the callback, which therefore already finds the tween no longer playing.
    isEnded = true;
    onComplete();
  }

  float Share(double played) const {
    // Avoids a division by zero and shows the end at once.
    if (duration <= 0) return 1;
    const double share = played / duration;
    // A yoyo goes there and back in two durations: shares of 0.5, 1, 1.5 and 2 give 0.5, 1, 0.5
    // and 0. Without it the share may pass 1, which `Eased` clamps.
    return static_cast<float>(isYoyo ? 1 - std::abs(std::fmod(share, 2) - 1) : share);
  }

  Ref<const Referable> owner;
  float duration = 0;
  std::function<void(float)> apply;
  std::function<void()> begin;
  Callback<> onStart;
  Callback<> onComplete;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  float delay = 0;
  bool isYoyo = false;

  std::vector<Step> steps;
  /// A sequence plays it, not the frame.
  bool isStep = false;

  std::int64_t birthFrame = Time::Frame();
  double elapsed = 0;
  bool isStarted = false;
  bool isEnded = false;
};

namespace {

constexpr int kSegmentsPerSection = 10;

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> playing;
};

void AddStep(TweenState& sequence, float start, const std::shared_ptr<TweenState>& step) {
  step->isStep = true;
  sequence.steps.push_back({start, step});
  // The sequence grows to its farthest end: a start of 2, a delay of 0.5 and a duration of 1 make
  // it at least 3.5 long. The step's delay is read here, so it has to be set before the step is
  // added.
  sequence.duration = std::max(sequence.duration, start + step->delay + step->duration);
}

template <class T>
Tween TweenProperty(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T),
                    T to, float seconds) {
  // Shared, because one function stores the starting value and the other reads it later.
  auto from = std::make_shared<T>();
  // The object is also the owner, so the captured reference is not used after the object is gone.
  return TweenValue(
      object, seconds, [&object, set, from, to](float t) { (object.*set)(Lerp(*from, to, t)); },
      [&object, get, from] { *from = (object.*get)(); });
}

/// A Catmull-Rom spline through `points`, as short straight pieces.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Repeats the first and the last point, so that the end sections have the neighbours the spline
  // needs.
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
  std::vector<Vec2> line;
  for (int i = 0; i < last; ++i) {
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // Each section leaves out its end, which is the start of the next, and the very last point is
    // added after the loop. Three points give two sections and 21 points.
    for (int segment = 0; segment < kSegmentsPerSection; ++segment) {
      const float t = static_cast<float>(segment) / kSegmentsPerSection;
      const Vec2 bend = 2.f * a - 5.f * b + 4.f * c - d + (3.f * (b - c) + d - a) * t;
      line.push_back(b + (c - a + bend * t) * (t / 2));
    }
  }
  line.push_back(points.back());
  return line;
}

// Measures by distance, so that the pace does not depend on how the points are spaced. With pieces
// of 3 and 1, a share of 0.5 lies 2 along the first. A curve that overshoots is held at the ends:
// below 0 gives the first point, from 1 on the last. `line` must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& line, float share) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  float left = length * share;
  for (std::size_t i = 1; i < line.size() && share < 1; ++i) {
    const float piece = Distance(line[i - 1], line[i]);
    if (left < piece) return MoveTowards(line[i - 1], line[i], std::max(left, 0.0f));
    left -= piece;
  }
  return line.back();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  // An empty tween, such as the one a path without points gives, ignores this and the other
  // setters.
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween& Tween::SetClock(Clock clock) {
  if (state_) state_->clock = clock;
  return *this;
}

Tween& Tween::Yoyo() {
  if (state_) state_->isYoyo = true;
  return *this;
}

Tween& Tween::OnStart(const Referable& owner, std::function<void()> action) {
  if (state_) state_->onStart = {owner, std::move(action)};
  return *this;
}

Tween& Tween::OnComplete(const Referable& owner, std::function<void()> action) {
  if (state_) state_->onComplete = {owner, std::move(action)};
  return *this;
}

Tween& Tween::Append(const Tween& step) {
  // Starts at the present end of the sequence, after the longest step so far and any interval.
  if (state_ && step.state_) AddStep(*state_, state_->duration, step.state_);
  return *this;
}

Tween& Tween::Join(const Tween& step) {
  if (!state_ || !step.state_) return *this;
  // Starts together with the step added last. After appending 1 second and joining 2, the next
  // `Append` starts at 2.
  AddStep(*state_, state_->steps.empty() ? 0 : state_->steps.back().start, step.state_);
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  if (state_) state_->duration += seconds;
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
  // `IsPlaying` also makes sure that the owner exists before it is dereferenced.
  return IsPlaying() ? Append(DelayedCall(*state_->owner, 0, std::move(action))) : *this;
}

bool Tween::IsPlaying() const { return state_ && !state_->IsOver(); }

void Tween::Kill() {
  // `onComplete` is not called for a killed tween.
  if (state_) state_->isEnded = true;
}

Wait Tween::Finished() const {
  // The copy keeps the state alive while the routine waits. The wait also ends when the tween is
  // killed or its owner goes.
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

Tween TweenValue(const Referable& owner, float seconds, std::function<void(float)> apply,
                 std::function<void()> begin) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->duration = seconds;
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  Service<Tweens>().playing.push_back(state);
  return Tween(std::move(state));
}

Tween TweenMove(SceneObject& object, Vec2 position, float seconds) {
  return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, position,
                       seconds);
}

Tween TweenLocalMove(SceneObject& object, Vec2 localPosition, float seconds) {
  return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                       localPosition, seconds);
}

Tween TweenScale(SceneObject& object, Vec2 scale, float seconds) {
  return TweenProperty<Vec2>(object, &SceneObject::Scale, &SceneObject::SetScale, scale, seconds);
}

Tween TweenScale(SceneObject& object, float scale, float seconds) {
  return TweenScale(object, {scale, scale}, seconds);
}

Tween TweenRotate(SceneObject& object, float degrees, float seconds) {
  return TweenProperty(object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Tween TweenFade(SceneObject& object, float alpha, float seconds) {
  return TweenField(object, object.alpha, alpha, seconds);
}

Tween TweenLocalPath(SceneObject& object, std::vector<Vec2> points, PathShape shape,
                     float seconds) {
  if (points.empty()) return {};
  // Smoothed once here, not in every frame.
  if (shape == PathShape::Curved) points = Smoothed(points);
  return TweenValue(object, seconds, [&object, line = std::move(points)](float share) {
    object.SetLocalPosition(PointAlong(line, share));
  });
}

// The duration starts at 0 and grows with the steps. A sequence left empty completes in the next
// update.
Tween Sequence(const Referable& owner) { return TweenValue(owner, 0, {}); }

Tween DelayedCall(const Referable& owner, float seconds, std::function<void()> action,
                  Clock clock) {
  return TweenValue(owner, seconds, {}).SetClock(clock).OnComplete(owner, std::move(action));
}

void KillTweens(const Referable& owner) {
  // Only marks the tweens and leaves the list as it is, so a callback may call this while
  // `UpdateTweens` walks the list.
  for (const auto& tween : Service<Tweens>().playing) {
    if (tween->owner == &owner) tween->isEnded = true;
  }
}

void UpdateTweens() {
  auto& playing = Service<Tweens>().playing;
  // Tweens made by callbacks are appended behind `count` and wait for the next update. The
  // reference below outlasts a reallocation, since the list holds pointers.
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenState& tween = *playing[i];
    // The sequence seeks its steps on its own time, so a step's own clock is not used.
    if (tween.isStep) continue;
    // The frame in which a tween is made lies before it.
    if (tween.birthFrame < Time::Frame()) tween.elapsed += Time::Delta(tween.clock);
    try {
      tween.Seek(tween.elapsed);
    } catch (...) {
      ReportException("tween");
      // Ends only the tween that threw, and the others play on. An error in a step arrives here
      // through its sequence and ends the whole sequence.
      tween.isEnded = true;
    }
  }
  // A step stays listed, for `KillTweens` to find, for as long as its sequence holds it.
  std::erase_if(playing, [](const auto& tween) {
    // A use count of 1 means that only this list still holds the step.
    return tween->IsOver() || (tween->isStep && tween.use_count() == 1);
  });
}

}  // namespace engine
