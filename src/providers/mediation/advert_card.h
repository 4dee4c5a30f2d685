#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace providers {

struct HouseAdvert;

/// Covers the screen with a house advert where a bought one would play. Its object is on only while
/// it plays, and for so long game time stands still.
class AdvertCard : public engine::Component {
 public:
  engine::Ref<engine::Image> poster;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> text;
  /// Its term is given the parameter "seconds".
  engine::Ref<engine::Label> countdown;
  engine::Ref<engine::Slider> progress;
  /// Shown only when there is a reward to lose.
  engine::Ref<engine::SceneObject> rewardNote;

  engine::Event<> onClicked;
  /// With whether it was watched to its end.
  engine::Event<bool> onClosed;

  void Play(float seconds, bool isRewarded, const HouseAdvert& advert);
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

/// The strip along the bottom of the screen, with a house advert's picture and line.
class AdvertBanner : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> line;

  void Show(const HouseAdvert& advert);
};

}  // namespace providers
