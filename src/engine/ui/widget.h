#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A component that occupies its object's rectangle, somewhere below a `Canvas`. Parents are drawn
/// before their children and earlier siblings before later ones; touches go the other way round.
class Widget : public Drawable {
 public:
  RectTransform& Frame() const;

  void Draw(Painter& /*painter*/) override {}
  /// A touch on the rectangle stops here.
  virtual bool BlocksTouches() const { return false; }
  /// A touch that it would block goes to a canvas in the world instead, if one takes it.
  virtual bool YieldsToWorld() const { return false; }

 private:
  friend class RectTransform;
  /// An object without a rectangle gets one here, so that drawing never has to add it.
  void OnRegistration() override { Frame(); }
  virtual void OnResized() {}

  mutable RectTransform* frame_ = nullptr;
};

/// What lies below its object is neither drawn nor touched outside the rectangle.
class Mask final : public Widget {
 public:
  std::optional<Rect> ChildClip() const override { return Frame().LocalRect(); }
};

/// Switches touches for everything on and below its object. Its alpha is the object's.
class CanvasGroup final : public Component {
 public:
  /// Without it, buttons and other controls still block touches but do not act.
  bool interactable = true;
  /// Without it, touches pass through.
  bool blocksRaycasts = true;

  float Alpha() const { return Object().alpha; }
  void SetAlpha(float alpha) { Object().alpha = alpha; }

  /// No group on or above `object` forbids it to act.
  static bool Allows(const SceneObject& object);
};

}  // namespace engine
