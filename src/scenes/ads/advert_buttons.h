#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/rect_transform.h"

namespace game {

class ButtonAdsGem;
class OnclickObj;
class UIWindow;

/// The sign of an advert, which turns into a ticket while the player holds one.
Image& AddAdvertIcon(SceneObject& parent, std::string name, const Placement& placement);

/// A gold button with that sign, the child "icon", before its caption, the child "label".
Button& AddAdvertButton(SceneObject& parent, std::string name, const Placement& placement,
                        std::string term);

/// The same sign on a button that floats in the world.
OnclickObj& AddWorldAdvertButton(SceneObject& parent, std::string name, Vec2 offset);

/// Hangs the button that gives coins for an advert on the bottom edge of a framed window.
void AddCoinAdvertButton(UIWindow& window);

/// The shop's button for the day's gems, wired and ready.
ButtonAdsGem& AddFreeGemButton(SceneObject& parent, std::string name, const Placement& placement);

}  // namespace game
