/*
 * Builds the lucky wheel and the window that shows the prize won. The prizes and the lights are
 * children of the round plane, set out on spokes, so turning the plane turns them all; the pointer
 * and the rays belong to the content and stay still. AddWheel walks through the list of items and
 * adds one slot at a time, clockwise from the top.
 */
#include "engine/assets/assets.h"
#include "home/lucky_wheel/lucky_wheel.h"
#include "scenes/home/home_windows.h"
#include "scenes/theme/ornaments.h"

namespace game {
namespace {

constexpr float kWheelSize = 780;
// Distances from the centre: 241.8 for the prizes and 362.7 for the lights. A socket is 46 wide,
// so it ends at 385.7, just inside the wheel's edge at 390.
constexpr float kPrizeRadius = 0.31f * kWheelSize;
constexpr float kRimRadius = 0.465f * kWheelSize;

const Placement kButtonPlace = Placement::At(anchor::kBottom, {0, 70}, {440, 140});

/// A point at the wheel's centre whose up points `degrees` clockwise from the top.
SceneObject& AddSpoke(SceneObject& plane, float degrees) {
  SceneObject& spoke = AddRect(plane, "spoke", Placement::Centred({0, 0}));
  // Positive angles turn anticlockwise, hence the minus. Children need only an upward offset: on a
  // spoke of 90 degrees, one at {0, 241.8} ends up to the right of the centre.
  spoke.SetRotation(-degrees);
  return spoke;
}

void AddSlot(LuckyWheel& wheel, const LuckyWheelItem& item, float degrees) {
  SceneObject& spoke = AddSpoke(*wheel._roundPlane, degrees);
  AddIcon(spoke, "prize", Placement::Centred({136, 120}, {0, kPrizeRadius + 8}), item.prizeIcon);
  AddLabel(spoke, "amount", Placement::Centred({130, 48}, {0, kPrizeRadius - 72}),
           theme::Sized(theme::kInked, 36))
      .SetText(item.prizeInfo);

  const Placement rim = Placement::Centred({46, 46}, {0, kRimRadius});
  // The light sits on the border to the next slot, half a slot further on. Dividing by 2.f keeps
  // the fraction: with slots of 45 degrees the half is 22.5, not 22.
  SceneObject& divide = AddSpoke(*wheel._roundPlane, degrees + LuckyWheel::kSlotDegrees / 2.f);
  Image& socket = AddImage(divide, "socket", rim, "Ui/circle");
  socket.color = theme::kInk;
  wheel._lightImg.emplace_back(
      AddImage(socket.Object(), "light", Placement::Stretched(Margins::All(5)), "Ui/circle"));
}

void AddWheel(LuckyWheel& wheel, SceneObject& content) {
  const Vec2 centre{0, -kWheelSize / 2 - 30};
  AddRays(content, Placement::At(anchor::kTop, centre, Vec2(1.2f * kWheelSize)));
  const Placement disc = Placement::At(anchor::kTop, centre, Vec2(kWheelSize));
  // Must be set before the loop, because AddSlot hangs its spokes on it.
  wheel._roundPlane = AddImage(content, "wheel", disc, "Shop/wheel").Object();
  wheel.luckyItemList = Content<LuckyWheelItems>().slots;
  float degrees = 0;
  // The item's place in the list decides its angle, with the first one at the top. The slots close
  // the circle only if their number times kSlotDegrees makes 360.
  for (const LuckyWheelItem& item : wheel.luckyItemList) {
    AddSlot(wheel, item, degrees);
    degrees += LuckyWheel::kSlotDegrees;
  }
  AddIcon(content, "pointer", Placement::At(anchor::kTop, {0, -40}, {100, 144}),
          "Shop/wheel_pointer");
}

}  // namespace

void BuildLuckyWheel(SceneObject& object) {
  auto& wheel = object.Add<LuckyWheel>();
  // The frame has to come first: it provides the close button that the next statement takes out of
  // closeBtn, leaving null there, and wires to the wheel instead.
  SceneObject& content = AddWindowFrame(wheel, "UI_wheel_title", 990).content;
  // The wheel decides for itself when it may be closed.
  OnClick(*std::exchange(wheel.closeBtn, nullptr), wheel, &LuckyWheel::OnClickClose);
  AddWheel(wheel, content);
  OnClick(AddButton(content, "spin", kButtonPlace, ButtonColor::Green, "UI_wheel_spin"), wheel,
          &LuckyWheel::OnClickDiamond);
}

void BuildWheelPrize(SceneObject& object) {
  auto& prize = object.Add<ReceiveLuckyWheel>();
  // The frame gets no close button of its own; the confirm button below is stored in closeBtn and
  // takes that part.
  SceneObject& content = AddWindowFrame(prize, "UI_wheel_prize", 690, CloseButton::None).content;
  prize.img = AddShowcase(content, Placement::AlongTop(420), 300, "Shop/gift");
  // Lies over the lower part of the showcase, which is 420 tall, at 320 to 410. The name follows
  // beneath it from 436.
  prize.info = AddLabel(content, "amount", Placement::AlongTop(90, {.top = 320}),
                        theme::Sized(theme::kInked, 72));
  prize.name = AddLabel(content, "name", Placement::AlongTop(90, {.top = 436}),
                        theme::Sized(theme::kHeading, 60));
  prize.closeBtn =
      AddButton(content, "confirm", kButtonPlace, ButtonColor::Green, "UI_wheel_confirm");
}

}  // namespace game
