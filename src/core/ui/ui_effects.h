#pragma once

#include "core/prelude.h"

namespace game {

/// Fits its canvas to the width of a screen narrower than 9:16, and to the height of any other.
class SCanvasAutoScale : public Component {
 private:
  void Awake() override;
  void OnEnable() override { Fit(); }
  void Fit();
};

/// Flashes its object up whenever it is switched on, then fades it and switches it off.
class ShowNHide : public Component {
 private:
  void OnEnable() override;
};

/// Grows its object from nothing whenever it is switched on.
class TweenScaleAppear : public Component {
 private:
  void OnEnable() override;
};

/// Scrolls the tiled image of its object, in tiles a second.
class SMovingBG : public Component {
 public:
  float horizontalSpeed = 0;
  float verticalSpeed = 0;
  float verticalOffset = 0;

 private:
  void Update() override;
};

/// Keeps the trail of a reused object from reaching back to where it was last.
class ResetTrail : public Component {
 private:
  void OnEnable() override;
};

/// Shows the frame rate in a label.
class SC_FPSCounter : public Component {
 public:
  float UpdateInterval = 0.3f;
  Ref<Label> fpsDisplay;

 private:
  void Start() override { timeLeft_ = UpdateInterval; }
  void Update() override;

  float framesAccumulated_ = 0;
  float framesDrawnInTheInterval_ = 0;
  float timeLeft_ = 0;
};

}  // namespace game
