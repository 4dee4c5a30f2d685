/*
 * Builds the inset row of an icon and a value that the equipment window uses for its figures.
 */
#include "scenes/equipment/figure.h"

namespace game {

Label& AddFigure(SceneObject& parent, std::string name, const Placement& placement,
                 std::string_view icon) {
  SceneObject& row = AddImage(parent, std::move(name), placement, "Ui/row").Object();
  AddIcon(row, "icon", Placement::Docked(anchor::kLeft, {22, 0}, {68, 68}), icon);
  TextStyle oneLine = theme::kHeading;
  // A long number must stay within the row's height.
  oneLine.wraps = false;
  return AddLabel(row, "value", Placement::Stretched({100, 8, 22, 8}), oneLine);
}

}  // namespace game
