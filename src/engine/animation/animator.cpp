/*
 * Runs a rig's state machine on a clock. Played time is not counted up but worked out from the
 * last mark and the current rate, so whatever changes the rate has to mark the time first.
 * Animators with something to do put themselves on a shared list; UpdateAll empties it, advances
 * each one that is running and lists it again while work remains. Every change of state goes
 * through Enter, which also sets up the cross-fade.
 */
#include "engine/animation/animator.h"

#include "engine/base/service.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr double kCrossFadeSeconds = 0.1;

struct Scheduled {
  std::vector<Ref<Animator>> animators;
};

// An empty list means that the transition leaves from every state.
bool LeavesFrom(const Rig::Transition& transition, int state) {
  return transition.from.empty() ||
         std::count(transition.from.begin(), transition.from.end(), state) > 0;
}

}  // namespace

Animator::Animator(std::string_view rig, Clock clock)
    : rig_(Rig::Get(rig)), clock_(clock), state_(rig_.entry) {
  for (const Rig::Parameter& parameter : rig_.parameters) parameters_.push_back(parameter.initial);
}

void Animator::On(std::string eventName, const Referable& owner, std::function<void()> action) {
  onEvent.AddListener(owner, [eventName = std::move(eventName),
                              action = std::move(action)](const std::string& raised) {
    if (raised == eventName) action();
  });
}

void Animator::Play(std::string_view state) {
  const int index = Rig::IndexOf(rig_.states, state);
  if (index == Rig::kNone) {
    ReportFailure(fmt::format("the rig {} has no state {}", rig_.name, state));
    return;
  }
  Enter(index);
}

bool Animator::HasState(std::string_view state) const {
  return Rig::IndexOf(rig_.states, state) != Rig::kNone;
}

std::string_view Animator::CurrentState() const {
  return state_ == Rig::kNone ? std::string_view() : rig_.states[state_].name;
}

float Animator::ClipLength() const { return CurrentClip() ? CurrentClip()->duration : 0; }

bool Animator::IsFinished() const {
  const Rig::Clip* clip = CurrentClip();
  return clip && !clip->loops && PlayedTime() >= clip->duration;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const int index = Rig::IndexOf(rig_.parameters, parameter);
  if (index == Rig::kNone || parameters_[index] == value) return;
  // The parameter may be the speed factor of the current state, so the time so far is settled at
  // the old value.
  MarkTime();
  parameters_[index] = value;
  Schedule();
}

float Animator::GetFloat(std::string_view parameter) const {
  const int index = Rig::IndexOf(rig_.parameters, parameter);
  return index == Rig::kNone ? 0 : parameters_[index];
}

void Animator::SetTrigger(std::string trigger) {
  // A trigger set twice before the next update counts once, at its later place in the order.
  std::erase(triggers_, trigger);
  triggers_.push_back(std::move(trigger));
  Schedule();
}

void Animator::SetSpeed(float speed) {
  MarkTime();
  speed_ = speed;
}

void Animator::SetClock(Clock clock) {
  MarkTime();
  clock_ = clock;
  // Readings of two clocks do not compare, so the mark is taken anew and a running fade, whose
  // start was read from the old clock, is dropped.
  markedAt_ = Time::Elapsed(clock_);
  fadeFrom_ = {};
}

Animator::Blend Animator::CurrentBlend() const {
  // 0.04 s into the fade the new state has a share of 0.4.
  const double faded = (Time::Elapsed(clock_) - fadeStart_) / kCrossFadeSeconds;
  return {fadeFrom_, CurrentMoment(), fadeFrom_.clip ? Clamp01(static_cast<float>(faded)) : 1};
}

void Animator::UpdateAll() {
  // The list is swapped out first, so animators scheduled during the loop land on a new one and
  // wait for the next call.
  for (const Ref<Animator>& animator : std::exchange(Service<Scheduled>().animators, {})) {
    if (!animator) continue;
    if (animator->isRunning_) animator->Advance();
    // The flag stays set during Advance, which keeps Enter from listing the animator; HasWork then
    // decides once.
    animator->isScheduled_ = false;
    if (animator->HasWork()) animator->Schedule();
  }
}

void Animator::Awake() {
  for (const std::string& path : rig_.objects) {
    SceneObject* object = Object().FindChild(path);
    if (!object) {
      ReportFailure(fmt::format("the rig {} misses {}/{}", rig_.name, Object().Path(), path));
    }
    // A missing object still gets an entry, since targets_ is matched by index with the rig's
    // object list.
    targets_.emplace_back(object);
  }
}

void Animator::OnEnable() {
  // The rate is still 0 here, so the time spent switched off is not counted.
  MarkTime();
  isRunning_ = true;
  PoseObjects();
  Schedule();
}

void Animator::OnDisable() {
  MarkTime();
  isRunning_ = false;
  // With the object still active only the component was disabled, which is a pause.
  if (Object().IsActive()) return;
  triggers_.clear();
  Enter(rig_.entry);
}

void Animator::Enter(int state, double time) {
  // Has to come before the new state poses anything, so that the objects' rest placement is read
  // without the old clip's offsets.
  ReleaseObjects();
  // A state replaced at the very moment it was entered was never shown, so the earlier fade goes
  // on: playing B and then C at once during A fades from A to C.
  const bool hasBeenSeen = isRunning_ && PlayedTime() > 0;
  if (hasBeenSeen || !isRunning_) {
    fadeFrom_ = hasBeenSeen ? CurrentMoment() : Moment();
    fadeStart_ = Time::Elapsed(clock_);
  }
  state_ = state;
  markedTime_ = time;
  markedAt_ = Time::Elapsed(clock_);
  raisedEvents_ = 0;
  ++entries_;
  if (isRunning_) PoseObjects();
  Schedule();
}

void Animator::Schedule() {
  if (isScheduled_ || !isRunning_) return;
  isScheduled_ = true;
  Service<Scheduled>().animators.emplace_back(this);
}

bool Animator::HasWork() const {
  if (!triggers_.empty() || FindTransition({})) return true;
  const Rig::Clip* clip = CurrentClip();
  if (!clip) return false;
  // Objects and events need a visit each frame; a looping clip with neither can be left to the
  // clock.
  if (clip->loops) return !clip->events.empty() || !clip->objects.empty();
  return raisedEvents_ < clip->events.size() || rig_.states[state_].next != Rig::kNone ||
         (!clip->objects.empty() && !IsFinished());
}

void Animator::Advance() {
  // Transitions go first, so a state that is left now raises no more events. Events go before the
  // follow-up state, so those at the very end of a clip are not lost. Listeners may switch the
  // animator off, hence the repeated checks.
  TakeTransitions();
  RaiseEvents();
  if (isRunning_ && IsFinished() && rig_.states[state_].next != Rig::kNone &&
      raisedEvents_ == CurrentClip()->events.size()) {
    // The overshoot carries over: a 0.5 s clip noticed at 0.52 s starts the next one at 0.02 s.
    Enter(rig_.states[state_].next, PlayedTime() - ClipLength());
  }
  if (isRunning_) PoseObjects();
}

void Animator::TakeTransitions() {
  // Each trigger is tried against the state the one before it led to, so two can chain within a
  // frame; those without a match are dropped.
  for (const std::string& trigger : std::exchange(triggers_, {})) {
    if (const Rig::Transition* transition = FindTransition(trigger)) Enter(transition->to);
  }
  if (const Rig::Transition* transition = FindTransition({})) Enter(transition->to);
}

const Rig::Transition* Animator::FindTransition(std::string_view trigger) const {
  for (const Rig::Transition& transition : rig_.transitions) {
    if (transition.trigger != trigger || !LeavesFrom(transition, state_)) continue;
    if (transition.when == Rig::kNone) return &transition;
    // A condition may hold for many frames, and without the check on the target it would restart
    // its own state each time.
    if (parameters_[transition.when] != 0 && transition.to != state_) return &transition;
  }
  return nullptr;
}

void Animator::RaiseEvents() {
  const Rig::Clip* clip = CurrentClip();
  if (!clip || clip->events.empty()) return;
  const unsigned entry = entries_;
  while (isRunning_ && entries_ == entry) {
    // In a looping 1 s clip with events at 0.2 and 0.7, a count of 3 means lap 1, second event,
    // due at 1.7 s. A long frame raises all that it passed, in order.
    const std::size_t lap = raisedEvents_ / clip->events.size();
    const Rig::ClipEvent& event = clip->events[raisedEvents_ % clip->events.size()];
    const double due = static_cast<double>(lap) * clip->duration + event.time;
    if ((lap > 0 && !clip->loops) || due > PlayedTime()) return;
    // Counted before the call, because a listener may enter another state, which sets the count
    // back to 0.
    ++raisedEvents_;
    onEvent(event.name);
  }
}

void Animator::PoseObjects() {
  if (targets_.empty()) return;
  const auto [clip, time] = CurrentMoment();
  if (!clip) return;
  for (std::size_t i = 0; i < clip->objects.size(); ++i) targets_[i].Pose(clip->objects[i], time);
}

void Animator::ReleaseObjects() {
  for (AnimatedObject& target : targets_) target.Release();
}

const Rig::Clip* Animator::CurrentClip() const {
  return state_ == Rig::kNone ? nullptr : &rig_.states[state_].clip;
}

Animator::Moment Animator::CurrentMoment() const {
  const Rig::Clip* clip = CurrentClip();
  if (!clip) return {};
  const double duration = clip->duration;
  // At 2.5 s a looping 1 s clip stands at 0.5, any other is held at its end.
  const double time =
      clip->loops ? std::fmod(PlayedTime(), duration) : std::min(PlayedTime(), duration);
  return {clip, static_cast<float>(time)};
}

double Animator::Rate() const {
  if (!isRunning_ || state_ == Rig::kNone) return 0;
  const Rig::State& state = rig_.states[state_];
  const float factor = state.speedParameter == Rig::kNone ? 1 : parameters_[state.speedParameter];
  // A negative product stops the clip instead of playing it backwards.
  return std::max(0.f, speed_ * state.speed * factor);
}

double Animator::PlayedTime() const {
  // Marked at 2 s when the clock read 10, with a rate of 1.5, the clip stands at 5 s when the
  // clock reads 12.
  return markedTime_ + (Time::Elapsed(clock_) - markedAt_) * Rate();
}

void Animator::MarkTime() {
  markedTime_ = PlayedTime();
  markedAt_ = Time::Elapsed(clock_);
}

}  // namespace engine
