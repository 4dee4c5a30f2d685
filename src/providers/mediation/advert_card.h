#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace providers {

/// The placeholder that covers the screen where a real advert would. Its object is on only while it
/// plays, and for so long game time stands still.
class AdvertCard : public engine::Component {
 public:
  /// Its term is given the parameter "seconds".
  engine::Ref<engine::Label> countdown;
  engine::Ref<engine::Slider> progress;
  /// Shown only when there is a reward to lose.
  engine::Ref<engine::SceneObject> rewardNote;

  engine::Event<> onClicked;
  /// With whether it was watched to its end.
  engine::Event<bool> onClosed;

  void Play(float seconds, bool isRewarded);
  bool IsPlaying() const;
  void CloseEarly() { Close(false); }

 private:
  void Update() override;
  void ShowTime();
  void Close(bool wasWatched);

  float seconds_ = 0;
  float played_ = 0;
  float timeScale_ = 1;
};

}  // namespace providers
