/*
 * Builds the pills that show the currencies, each an icon and an amount, and hands back references
 * for the caller to keep.
 */
#include "scenes/hud/counters.h"

#include "core/visuals/sprite_controller.h"
#include "scenes/theme/theme.h"

namespace game {
namespace {

constexpr float kPillHeight = 68;

/// `right` is the distance from the right edge.
Counter AddCounter(SceneObject& parent, const char* currency, float right, float width) {
  // (68 - 148) / 2 = -40 centres the pill in the top strip.
  const Vec2 offset{-right, (kPillHeight - kTopBarHeight) / 2};
  const Placement placement = Placement::Docked(anchor::kTopRight, offset, {width, kPillHeight});
  SceneObject& pill = AddImage(parent, currency, placement, "Ui/pill").Object();

  TextStyle style = theme::Aligned(theme::Sized(theme::kInked, 44), anchor::kRight);
  style.wraps = false;
  Label& amount = AddLabel(pill, "amount", Placement::Stretched({58, 0, 22, 0}), style);
  Image& icon =
      AddIcon(pill, "icon", Placement::At(anchor::kLeft, {14, 0}, {88, 88}), IconName(currency));
  return {icon.Object(), amount};
}

}  // namespace

Counters AddCounters(SceneObject& parent) {
  // Pills stand 44 apart, since each icon juts 30 out to the left: its centre is at 14 and its
  // half width is 44.
  return {AddCounter(parent, "Coin", 468, 230), AddCounter(parent, "Gem", 234, 190),
          AddCounter(parent, "Ticket", 24, 166)};
}

}  // namespace game
