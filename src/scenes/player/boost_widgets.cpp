/*
 * Builds the HUD column that shows the running boosts, with a row for each golden tool and one for
 * the mount. Each row has an icon, a time label and a gold bar, which are handed to a widget
 * component that sits on the column itself. Rows start hidden, and the column's layout closes up
 * around those that are shown.
 */
#include "core/ui/ui_effects.h"
#include "player/boosts/boost_gold_ui.h"
#include "scenes/player/player_templates.h"
#include "scenes/theme/theme.h"

namespace game {
namespace {

constexpr Vec2 kRowSize{kBoostWidgetWidth, 100};
constexpr float kRowGap = 8;

/// The widget itself stays on the column, where it hears of its boost while its row is hidden.
template <class Kind>
void AddWidget(SceneObject& column, std::string name, std::string_view icon) {
  SceneObject& row = AddRect(column, std::move(name), Placement::Centred(kRowSize));
  row.SetActive(false);
  row.Add<TweenScaleAppear>();
  AddImage(row, "back", Placement::Stretched({40, 6, 0, 6}), "Ui/pill");

  // Each Kind must derive from BoostGoldUI, as its fields are filled through the base.
  BoostGoldUI& widget = column.Add<Kind>();
  widget.ObjBoost = row;
  // The text keeps 40 units clear at the bottom, where the bar reaches up to 18 + 26 = 44.
  widget.txtTime = AddLabel(row, "time", Placement::Stretched({100, 8, 16, 40}),
                            theme::Sized(theme::kInked, 38));
  Image& bar = AddImage(row, "bar", Placement::AlongBottom(26, {104, 0, 22, 18}), "Ui/bar_back");
  widget.fillImg =
      AddImage(bar.Object(), "fill", Placement::Stretched(Margins::All(6)), "Ui/bar_gold");
  widget.iconImg =
      AddIconSlot(row, "slot", Placement::Docked(anchor::kLeft, {0, 0}, {100, 100}), icon);
}

}  // namespace

SceneObject& AddBoostWidgets(SceneObject& hud, Vec2 offset) {
  // The height of 0 is only a start: fitsContent makes the layout work it out from the rows.
  SceneObject& column =
      AddRect(hud, "Boosts", Placement::Docked(anchor::kTopLeft, offset, {kBoostWidgetWidth, 0}));
  column.Add<RowLayout>(Axis::Vertical, kRowGap).fitsContent = true;
  AddWidget<BoostGoldUIAxe>(column, "boost_axe", "Prop/axe_gold");
  AddWidget<BoostGoldUIPickaxe>(column, "boost_pickaxe", "Prop/pickaxe_gold");
  AddWidget<BoostGoldUIScythe>(column, "boost_scythe", "Prop/scythe_gold");
  AddWidget<BoostMount>(column, "boost_mount", "Prop/pet_pig");
  return column;
}

}  // namespace game
