#pragma once

#include "scenes/theme/theme.h"

// What draws the eye to a reward or a button.

namespace game {

/// Slowly turning rays, to lie behind a prize.
Image& AddRays(SceneObject& parent, const Placement& placement);
/// Makes an object swell and shrink without end.
void MakePulse(SceneObject& object);
/// A dot on the top right corner of `button`: there is something to collect behind it.
Image& AddRedDot(SceneObject& button);
/// A red ribbon with the child "label".
Image& AddRibbon(SceneObject& parent, std::string name, const Placement& placement,
                 std::string term = "");
/// A picture before rays, on a blue ground; returns the picture.
Image& AddShowcase(SceneObject& parent, const Placement& placement, float pictureSize,
                   std::string_view sprite);

/// Has a click on `button` call an operation of `target`.
template <class T, class Owner>
Button& OnClick(Button& button, T& target, void (Owner::*operation)()) {
  button.onClick.AddListener(target, [&target, operation] { (target.*operation)(); });
  return button;
}

}  // namespace game
