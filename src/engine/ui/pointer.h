#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

struct PointerEvent {
  int finger = 0;
  /// In screen pixels.
  Vec2 position{0, 0};

  /// The position in the own space of an object below a canvas.
  Vec2 In(const SceneObject& object) const;
};

/// A second base for components that answer presses. A press goes to the handlers of the nearest
/// object that has any, from the touched one upwards.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Also for a press that has turned into a drag or was cancelled, while the handler is enabled.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The finger was lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

/// A second base for components that follow a finger, found in the same way. Each follows one
/// finger at a time. A drag that starts on another object's press ends that press without a click.
class DragHandler {
 public:
  /// The finger has come down.
  virtual void OnGrab(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnLetGo() {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

/// Hands the touches to the widgets, ahead of the frame's updates.
class Pointer {
 public:
  /// The topmost object that blocks touches at a screen position, or none.
  static SceneObject* ObjectAt(Vec2 position);
  /// The object whose `PointerHandler`s a press there would reach, or none.
  static SceneObject* PressTargetAt(Vec2 position);

 private:
  friend class Application;
  static void Dispatch();
};

}  // namespace engine
