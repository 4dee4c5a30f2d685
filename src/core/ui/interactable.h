#pragma once

#include "core/timing/task_controller.h"
#include "engine/ui/pointer.h"

namespace game {

/// A piece of the interface that can be shown, hidden and destroyed.
class SGameUI : public ComponentCore {
 public:
  virtual void Display() { Object().SetActive(true); }
  virtual void Display(float delay);
  virtual void Hide() { Object().SetActive(false); }
  virtual void Destroy() { Object().Destroy(); }
};

/// Grows its object a little and takes it back to its own size.
class SizeInteraction : public SGameUI {
 public:
  float scale = 1.05f;
  Vec2 defaultScale{1, 1};
  bool obeyTimeScale = false;

  virtual void IncreaseSize() { Resize(Object().Scale() * scale); }
  virtual void DecreaseSize() { Resize(defaultScale); }

 private:
  void Resize(Vec2 size);
};

/// A button that grows while it is pressed. An image on its object has to catch the touch.
class SInteractable : public SizeInteraction, public PointerHandler {
 public:
  Event<> onClick;
  bool interactable = true;

 private:
  void Awake() override { defaultScale = Object().Scale(); }
  void OnPointerDown(const PointerEvent& /*event*/) override { IncreaseSize(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { DecreaseSize(); }
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace game
