#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_object.h"
#include "engine/animation/rig.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a rig's states, on the `Skeleton` of its object or, for a rig without bones, on scene
/// objects. It can be told what to play before it wakes and while it is off. Disabling it pauses
/// it; switching its object off takes it back to the entry state and keeps the parameters.
class Animator : public Component {
 public:
  explicit Animator(std::string_view rig, Clock clock = Clock::Game);

  const Rig& GetRig() const { return rig_; }

  /// Raised with the name of each event that the playing clip passes.
  Event<const std::string&> onEvent;
  /// Listens for the events of one name.
  void On(std::string eventName, const Referable& owner, std::function<void()> action);

  /// Plays `state` from its start. A state that the rig lacks is a counted failure.
  void Play(std::string_view state);
  bool HasState(std::string_view state) const;
  /// Empty while there is none.
  std::string_view CurrentState() const;
  /// The length of the current clip at speed 1.
  float ClipLength() const;
  /// The current clip does not loop and has reached its end.
  bool IsFinished() const;

  /// Transitions are taken once a frame, after `Update`. A parameter that the rig has no use for
  /// is ignored, and so is a trigger for which the state of that moment has no transition.
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
  void SetTrigger(std::string trigger);

  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  void SetClock(Clock clock);

  /// A moment of a clip; without a clip, the rest pose.
  struct Moment {
    const Rig::Clip* clip = nullptr;
    float time = 0;
  };
  /// What a skeleton shows: `to`, which has replaced `from` by `share`.
  struct Blend {
    Moment from;
    Moment to;
    float share = 1;
  };
  Blend CurrentBlend() const;

  /// Advances the animators that have an event, a transition or objects to see to. The others cost
  /// nothing: their time is worked out from the clock when it is asked for.
  static void UpdateAll();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Enter(int state, double time = 0);
  void Schedule();
  bool HasWork() const;
  void Advance();
  void TakeTransitions();
  /// For that trigger or, without one, for a condition that holds.
  const Rig::Transition* FindTransition(std::string_view trigger) const;
  void RaiseEvents();
  void PoseObjects();
  void ReleaseObjects();

  const Rig::Clip* CurrentClip() const;
  Moment CurrentMoment() const;
  double Rate() const;
  /// Seconds of the clip played since the state was entered, over all laps.
  double PlayedTime() const;
  /// Must precede every change of the rate.
  void MarkTime();

  const Rig& rig_;
  Clock clock_;
  float speed_ = 1;
  std::vector<float> parameters_;
  std::vector<std::string> triggers_;
  std::vector<AnimatedObject> targets_;

  int state_ = Rig::kNone;
  double markedTime_ = 0;
  double markedAt_ = 0;
  /// Counts over all laps of the current clip.
  std::size_t raisedEvents_ = 0;
  /// Tells whether a listener has entered a state.
  unsigned entries_ = 0;
  Moment fadeFrom_;
  double fadeStart_ = 0;
  bool isRunning_ = false;
  bool isScheduled_ = false;
};

}  // namespace engine
