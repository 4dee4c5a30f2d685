#pragma once

#include "core/prelude.h"

namespace game {

/// Sets triggers on the animator of its object, if there is one.
class AnimTrigger : public Component {
 protected:
  void SetTrigger(const char* trigger);
};

/// Presses and releases with its object's button or, in the world, when the camera says so.
class ButtonAnim : public AnimTrigger {
 public:
  void PlayAnimBtn() { SetTrigger("Play"); }
  void PlayAnimRelease() { SetTrigger("Release"); }

 private:
  void Awake() override;
};

class UIPanelAnim : public AnimTrigger {
 public:
  void PlayAnimOpen() { SetTrigger("Open"); }
  void PlayAnimClose() { SetTrigger("Close"); }
};

class UIAnimFx : public AnimTrigger {
 public:
  void PlayAnimFx() { SetTrigger("Play"); }
};

}  // namespace game
