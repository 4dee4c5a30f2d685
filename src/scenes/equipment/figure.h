#pragma once

#include "scenes/theme/theme.h"

namespace game {

/// Of two things that share the width of a window.
inline constexpr float kHalfWidth = (kContentWidth - theme::kGap) / 2;

/// An inset row with an icon, its child "icon", and a number; returns the number's label.
Label& AddFigure(SceneObject& parent, std::string name, const Placement& placement,
                 std::string_view icon);

}  // namespace game
