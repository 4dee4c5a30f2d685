#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/rect_transform.h"

namespace game {

class ButtonAdsGem;
class OnclickObj;

/// The sign of an advert, which turns into a ticket while the player holds one.
Image& AddAdvertIcon(SceneObject& parent, std::string name, const Placement& placement);

/// A gold button with that sign, the child "icon", before its caption, the child "label".
Button& AddAdvertButton(SceneObject& parent, std::string name, const Placement& placement,
                        std::string term);

/// The same sign on a button that floats in the world.
OnclickObj& AddWorldAdvertButton(SceneObject& parent, std::string name, Vec2 offset);

/// The shop's button for the day's gems, wired and ready.
ButtonAdsGem& AddFreeGemButton(SceneObject& parent, std::string name, const Placement& placement);

}  // namespace game
