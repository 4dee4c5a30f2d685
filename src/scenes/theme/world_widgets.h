#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/camera/camera_controller.h"
#include "core/visuals/bubble_text.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/physics/shape.h"
#include "engine/render/sprite_renderer.h"

// The pieces that things in the world share. Offsets are world units.

namespace game {

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view sprite,
                          Vec2 offset = {0, 0}, Layer layer = Layer::Standing);
/// A child with the rig's skeleton and animator.
/// The outline of what `sprite` draws, in world units from its pivot.
Shape DrawnOutline(const Sprite& sprite);
MecanimAnimationController& AddRig(SceneObject& parent, std::string name, std::string_view rig);
/// Hidden until it is shown; its tail points at `offset`.
BubbleText& AddBubble(SceneObject& parent, Vec2 offset);
/// The hero's figure as drawn, in the world, which the cards and buttons of the world rise over
/// rather than lie on it; none while he draws none.
std::optional<Rect> HeroFigure();
/// A button that floats in the world and pops up whenever it is switched on.
OnclickObj& AddWorldButton(SceneObject& parent, std::string name, Vec2 offset,
                           std::string_view icon, std::string_view face = "Ui/button_green");

}  // namespace game
