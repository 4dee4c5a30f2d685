/*
 * Drives the UI widgets through simulated input and whole frames, then checks the positions,
 * values and clicks that come out. The tests share a fixture that makes a fresh screen canvas,
 * records button clicks and offers drag and tap gestures. Placements are given in canvas units,
 * while touches and world positions on that canvas are in pixels, so expected numbers are often
 * half of those in the placement.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) < 0.01f;
}

/// The screen is 540×960, so a unit of `canvas` is half a pixel.
class WidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = AddScreenCanvas(Scenes::Active(), "canvas", 0);
  }

  /// Its clicks are noted in `clicks`.
  Button& AddButton(SceneObject& parent, const std::string& name, const Placement& placement) {
    auto& button = AddRect(parent, name, placement).Add<Button>();
    // The name is captured by value because AddList passes a temporary string. Names are appended
    // in click order, so "ba" means b was clicked before a.
    button.onClick.AddListener(button, [this, name] { clicks += name; });
    return button;
  }

  /// A view 400 units tall in the middle of the screen, of ten buttons of 200 named "0" to "9".
  ScrollView& AddList() {
    SceneObject& view = AddRect(*canvas, "view", Placement::Centred({600, 400}));
    SceneObject& content = AddRect(view, "content", Placement::AlongTop(0));
    // The content starts with no height and grows to 10 × 200 = 2000 units. With 400 in view, the
    // furthest offset is 1600.
    content.Add<RowLayout>(Axis::Vertical).fitsContent = true;
    for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i), Placement::AlongTop(200));
    auto& list = view.Add<ScrollView>(content);
    RunFrames();
    return list;
  }

  // The whole gesture is entered before the frames run. Both points are in pixels.
  void Drag(Vec2 from, Vec2 to) {
    Input::Press(from);
    Input::Move(to);
    Input::Release();
    RunFrames(3);
  }
  void Tap(Vec2 position) { Drag(position, position); }

  static constexpr Vec2 kMiddle{270, 480};
  Ref<SceneObject> canvas;
  std::string clicks;
};

TEST_F(WidgetTest, RectanglesFollowTheScreenAndANewParent) {
  SceneObject& bar = AddRect(*canvas, "bar", Placement::AlongTop(200, {.left = 40, .top = 20}));
  SceneObject& icon = AddRect(bar, "icon", Placement::Docked(anchor::kRight, {-20, 0}, {80, 80}));
  const auto& frame = icon.Get<RectTransform>();
  // In pixels the bar starts at 40 / 2 = 20, and its bottom is 960 - 10 - 100 = 850.
  EXPECT_THAT(bar.Get<RectTransform>().WorldRect().min, IsAt(20, 850));
  EXPECT_THAT(frame.WorldRect().max, IsAt(530, 920));

  RunFrames();
  Screen::Resize(1440, 1920);
  // A unit is now one pixel: the right edge is 1440 - 20, and the top is 1920 - 20 - 100 + 40 =
  // 1840.
  EXPECT_THAT(frame.WorldRect().max, IsAt(1420, 1840));
  canvas->Get<CanvasScaler>().SetMatch(0);
  EXPECT_THAT(bar.Get<RectTransform>().Size(), IsAt(1040, 200));

  icon.SetParent(*canvas);
  EXPECT_NEAR(frame.WorldRect().Centre().y, 960, 0.01);
}

TEST_F(WidgetTest, AClickGoesToTheTopmostThingThatBlocks) {
  AddButton(*canvas, "a", Placement::Centred({400, 400}));
  SceneObject& upper = AddScreenCanvas(Scenes::Active(), "upper", 1);
  Button& top = AddButton(upper, "b", Placement::Centred({200, 200}));
  AddRect(top.Object(), "face").Add<Image>().raycastTarget = true;
  AddRect(upper, "decoration").Add<Image>();
  AddRect(upper, "text").Add<Label>().SetText("Hello");
  auto& group = upper.Add<CanvasGroup>();

  Tap(kMiddle);
  // This point is outside b, which reaches 50 pixels from the middle, but inside a, which reaches
  // 100. The next drag starts on b and ends on a, so it clicks neither.
  Tap(kMiddle + 80.f);
  Drag(kMiddle, kMiddle + 80.f);
  EXPECT_EQ(clicks, "ba");

  // A group that is not interactable still blocks, so the tap is swallowed. Only when it stops
  // blocking raycasts does the tap reach a.
  group.interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, "ba");
  group.blocksRaycasts = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, "baa");
}

TEST_F(WidgetTest, APressEndsSafelyWhenItsButtonGoes) {
  Button& button = AddButton(*canvas, "a", Placement::Stretched());
  int ups = 0;
  button.onDown.AddListener(button, [&] { button.Object().Destroy(); });
  // Registered on the canvas, which outlives the button, so the release is still counted after the
  // press destroys it.
  button.onUp.AddListener(*canvas, [&] { ++ups; });
  Tap(kMiddle);
  EXPECT_EQ(clicks, "");
  EXPECT_EQ(ups, 1);
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingAndWhatIsClippedCannotBeTouched) {
  ScrollView& list = AddList();
  // Three pixels of movement still count as a click. The tap after it lands 50 pixels below the
  // view, on the clipped part of "2".
  Drag(kMiddle + 50.f, kMiddle + 53.f);
  Tap(kMiddle - Vec2(0, 150));
  EXPECT_EQ(clicks, "0");

  Drag(kMiddle - Vec2(0, 90), kMiddle - Vec2(0, 10));
  EXPECT_EQ(clicks, "0");
  const float released = list.Offset();
  RunSeconds(5);
  EXPECT_GT(list.Offset(), released);
  EXPECT_LE(list.Offset(), list.MaxOffset());

  list.SetOffset(0);
  list.ScrollTo(list.Content().Child("5"));
  // Row "5" spans 1000 to 1200, so the list moves just far enough to show its lower edge: 1200 -
  // 400 = 800.
  EXPECT_FLOAT_EQ(list.Offset(), 800);
  Input::TurnWheel({kMiddle, -100});
  RunFrames();
  EXPECT_FLOAT_EQ(list.Offset(), 1600);

  list.SetEnabled(false);
  Drag(kMiddle + 90.f, kMiddle + 10.f);
  EXPECT_FLOAT_EQ(list.Offset(), 1600);
  // Clipping holds even with the scroll view disabled: a row lies at this point, above the view,
  // but cannot be touched.
  EXPECT_EQ(Pointer::ObjectAt(kMiddle + Vec2(0, 150)), nullptr);
}

TEST_F(WidgetTest, LayoutsCloseGapsAndFitFromTheInsideOut) {
  SceneObject& column = AddRect(*canvas, "column", Placement::AlongTop(0));
  auto& rows = column.Add<RowLayout>(Axis::Vertical, 10);
  rows.fitsContent = true;
  SceneObject& cells = AddRect(column, "cells", Placement::Centred({320, 0}));
  cells.Add<GridLayout>(Vec2(100, 100), Vec2(10, 10)).fitsContent = true;
  for (const char* name : {"a", "b", "c", "d", "e"}) AddRect(cells, name);
  SceneObject& footer = AddRect(column, "footer", Placement::Centred({100, 40}));
  RunFrames();
  // Three 100-unit cells with two gaps fill the 320 width, so e is the middle of the second row,
  // 160 units or 80 pixels below the top.
  EXPECT_THAT(cells.Child("e").Position(), IsAt(270, 880));
  EXPECT_THAT(footer.Position(), IsAt(270, 840));

  cells.Child("a").SetActive(false);
  cells.Child("b").Destroy();
  RunFrames();
  // Neither the inactive nor the destroyed cell keeps a place, so e ends the first row. The column
  // shrinks to 100 + 10 + 40 = 150.
  EXPECT_THAT(cells.Child("e").Position(), IsAt(325, 935));
  EXPECT_THAT(rows.Frame().Size(), IsAt(1080, 150));
}

TEST_F(WidgetTest, TheJoystickFollowsOneFingerAndYieldsToButtonsInTheWorld) {
  SceneObject& area = AddRect(*canvas, "area");
  SceneObject& base = AddRect(area, "base", Placement::Centred({200, 200}));
  auto& joystick = area.Add<Joystick>(base, AddRect(base, "handle"));
  SceneObject& sign = AddWorldCanvas(Scenes::Active(), "sign", {2, 3}, {100, 100});
  AddButton(sign, "a", Placement::Stretched());

  Input::Press({100, 100});
  Input::Move({125, 100});
  RunFrames(2);
  EXPECT_THAT(base.Position(), IsAt(100, 100));
  // The base has moved to the finger. A pull of 25 pixels is 50 units, half of the base's 100-unit
  // radius.
  EXPECT_THAT(joystick.Direction(), IsAt(0.5, 0));

  // A second finger taps just inside and just outside the sign while the first still holds the
  // joystick. Neither tap may take over the stick.
  for (const Vec2 inWorld : {Vec2(2.4f, 3), Vec2(2.6f, 3)}) {
    Input::Press(Camera::WorldToScreen(inWorld), 1);
    Input::Release(1);
  }
  Input::Move({100, 400});
  RunFrames(4);
  EXPECT_EQ(clicks, "a");
  EXPECT_THAT(joystick.Direction(), IsAt(0, 1));

  Input::CancelTouches();
  RunFrames();
  EXPECT_THAT(joystick.Direction(), IsAt(0, 0));
  EXPECT_FALSE(base.IsActive());
}

TEST_F(WidgetTest, TheJoysticksDeadZoneAndReachShapeItsTiltButNotTheHandlesWay) {
  SceneObject& area = AddRect(*canvas, "area");
  SceneObject& base = AddRect(area, "base", Placement::Centred({200, 200}));
  SceneObject& handle = AddRect(base, "handle");
  auto& joystick = area.Add<Joystick>(base, handle);
  joystick.deadZone = 8;
  joystick.reach = 40;
  // In interface units, two to a pixel.
  struct Case {
    float pull;
    float tilt;
    float handleAt;
  };
  // Tilt is pull / reach, not measured from the dead zone's edge: 10 / 40 = 0.25. A pull of
  // exactly 8 still gives zero. The handle follows the finger past the reach, up to the base's
  // radius of 100.
  for (const Case& drag :
       {Case{8, 0, 8}, Case{10, 0.25f, 10}, Case{60, 1, 60}, Case{150, 1, 100}}) {
    Input::Press({100, 100});
    Input::Move({100 + drag.pull / 2, 100});
    RunFrames(2);
    EXPECT_THAT(joystick.Direction(), IsAt(drag.tilt, 0)) << drag.pull;
    EXPECT_THAT(handle.LocalPosition(), IsAt(drag.handleAt, 0)) << drag.pull;
    Input::Release();
    RunFrames();
  }
}

TEST_F(WidgetTest, ASliderTakesWholeValuesFromAFingerOnlyWhenAllowed) {
  SceneObject& bar = AddRect(*canvas, "bar", Placement::Centred({400, 100}));
  auto& fill = AddRect(bar, "fill").Add<Image>();
  SceneObject& handle = AddRect(bar, "handle", Placement::Centred({40, 40}));
  auto& slider = bar.Add<Slider>(fill, &handle);
  slider.SetRange(0, 4);
  slider.wholeNumbers = true;
  Tap(kMiddle);
  EXPECT_EQ(slider.Value(), 0);

  slider.interactable = true;
  Drag(kMiddle, kMiddle + Vec2(60, 0));
  // The finger is 160 pixels along a 200-pixel bar: 0.8 × 4 = 3.2, rounded to 3. Fill and handle
  // follow the rounded value, so the handle sits at 170 + 150 = 320.
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_EQ(fill.fillAmount, 0.75f);
  EXPECT_THAT(handle.Position(), IsAt(320, 480));
}

TEST_F(WidgetTest, AFieldTakesTextFromATapUntilATouchElsewhere) {
  SceneObject& box = AddRect(*canvas, "box", Placement::Centred({400, 100}));
  auto& label = AddRect(box, "text").Add<Label>();
  auto& field = box.Add<TextField>(label);
  field.characterLimit = 9;
  std::string entered;
  field.onEndEdit.AddListener(box, [&](const std::string& text) { entered = text; });

  Input::Type("early");
  Tap(kMiddle);
  // The backspace removes the whole é, not one byte. ñ and the eight characters of the tag reach
  // the limit of 9, so the rest is dropped, and the label shows the tag as plain text.
  Input::Type("ñé\b<icon=x>too long");
  Tap({0, 0});
  EXPECT_EQ(entered, "ñ<icon=x>");
  EXPECT_EQ(label.PlainText(), entered);
}

}  // namespace
}  // namespace engine
