/*
 * Builds the cards that float over buildings and, on top of them, the board that lists a cost. A
 * world card is an image on a canvas of its own; a growing card adds a column to it, and a cost
 * board puts such a card under a RequireContainer, with BuildCostRow as the template of its rows.
 */
#include "scenes/buildings/cost_board.h"

#include "core/ui/hud_cover.h"
#include "core/ui/ui_effects.h"
#include "engine/ui/canvas.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr Margins kCardPadding{22, 20, 22, 32};
constexpr float kRowGap = 6;

}  // namespace

// The bar starts 80 from the left, which leaves 4 between it and the icon of 76. The tick is
// hidden at first.
void FillCostRow(itemRequire& row) {
  SceneObject& object = row.Object();
  RectTransform::Of(object).Place(Placement::Centred(kCostRowSize));
  SceneObject& bar =
      AddImage(object, "bar", Placement::Stretched({80, 10, 0, 10}), "Ui/bar_back").Object();
  row.fill = AddImage(bar, "fill", Placement::Stretched(Margins::All(6)), "Ui/bar_green");
  row.txt = AddLabel(bar, "missing", Placement::Stretched(), theme::Sized(theme::kInked, 42));
  row.vtick = AddIcon(bar, "tick", Placement::Centred({84, 84}, {0, 6}), "Ui/tick");
  row.vtick->Object().SetActive(false);
  row.image = AddIcon(object, "icon", Placement::Docked(anchor::kLeft, {0, 0}, {76, 76}));
}

void BuildCostRow(SceneObject& object) { FillCostRow(object.Add<itemRequire>()); }

SceneObject& AddWorldCard(SceneObject& object, Vec2 size) {
  SceneObject& canvas = AddWorldCanvas(object, "canvas", {0, 0}, {0, 0});
  SceneObject& card =
      AddImage(canvas, "card", Placement::Docked(anchor::kBottom, {0, 0}, size), "Ui/card")
          .Object();
  // What he reads on it he would hide, shown through it from behind.
  card.Add<KeepClearOfHud>().risesAbove = HeroFigure;
  return card;
}

// `width` is that of the rows: 250 for a cost row gives a card of 250 + 22 + 22 = 294. The height
// of 0 is left to the column.
SceneObject& AddGrowingCard(SceneObject& object, float width) {
  SceneObject& card = AddWorldCard(object, {width + kCardPadding.Total().x, 0});
  auto& column = card.Add<RowLayout>(Axis::Vertical, kRowGap);
  column.padding = kCardPadding;
  column.fitsContent = true;
  return card;
}

// `gridNormal` has to be the card itself, since KeepOverBuilding looks there for the
// KeepClearOfHud that AddWorldCard adds.
RequireContainer& AddCostBoard(SceneObject& parent, std::string name, Vec2 offset) {
  SceneObject& object = parent.AddChild(std::move(name), offset);
  object.SetActive(false);
  object.Add<TweenScaleAppear>();
  auto& container = object.Add<RequireContainer>();
  container.itemRequireTemplate = BuildCostRow;
  container.gridNormal = AddGrowingCard(object, kCostRowSize.x);
  return container;
}

}  // namespace game
