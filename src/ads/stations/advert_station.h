#pragma once

#include <string>

#include "core/prelude.h"
#include "core/timing/realtime_countdown.h"
#include "player/active_with_ground.h"

namespace game {

class MecanimAnimationController;

/// A place in the world that gives something for an advert and then rests. The start of the rest is
/// a preference under the name of the station's object, so it outlasts the run.
class AdvertStation : public Component, public IActiveWithGround {
 public:
  Ref<MecanimAnimationController> anim;
  // These are on exactly while the station can be used.
  Ref<SceneObject> appearanceObj;
  Ref<SceneObject> triggerObj;
  Ref<SceneObject> glowParticle;
  /// Stands in for them at other times.
  Ref<SceneObject> emptyObj;
  /// Shows what is left of the rest.
  Ref<SceneObject> restObj;
  Ref<Label> timetxt;
  /// What the plot of land scales in and out.
  Ref<SceneObject> scaleAnimObj;
  bool isCounting = false;

  /// Opens the station, or resumes its rest. It may be called any number of times.
  void SetupTut();
  virtual void OnTriggerAppear();
  virtual void OnExitAppear() = 0;
  /// The player asks for the reward.
  virtual void OnClickBtn() = 0;

  DateTime StartTime() const;
  void SetStartTime(DateTime start);

  /// Plays a state from its start and calls back after `completeTime` seconds.
  void PlayAnimation(std::string_view name, float completeTime = 0, Callback<> onComplete = {});

  void ActivewGround() override;
  void FirstActive() override;
  void DeactivatewGround() override;

 protected:
  explicit AdvertStation(TimeSpan cooldown);

  /// Begins a whole rest now.
  void StartCount();
  virtual void SetupCart();

 private:
  void OnCountdownStart();
  void OnCountDownEnd();

  TimeSpan cooldown_;
  RealtimeCountdown countdown_;
};

}  // namespace game
