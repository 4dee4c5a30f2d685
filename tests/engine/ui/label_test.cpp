/*
 * Checks how a label wraps, shrinks, grows and reads tags, first by its measurements and then by
 * the pixels it draws. AddLabel puts one label on a new canvas, and the tests change its frame or
 * text and measure again at once, without running a frame. DrawnLabelTest sets up an offscreen
 * display and finds the letters and their outline by colour.
 */
#include "engine/ui/label.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class LabelTest : public EngineTest {
 protected:
  static Label& AddLabel(const std::string& text, Vec2 size, const TextStyle& style = {}) {
    SceneObject& canvas = AddScreenCanvas(Scenes::Active(), "canvas", 0);
    auto& label = AddRect(canvas, "label", Placement::Centred(size)).Add<Label>(style);
    label.SetText(text);
    return label;
  }
};

TEST_F(LabelTest, TextWrapsThenShrinksThenAdmitsThatItOverflows) {
  Label& label = AddLabel("Chop ten logs", {1000, 100});
  const Vec2 oneLine = label.TextSize();

  // Ten units too narrow for one line: the text takes a second line and keeps its full size of 40.
  label.Frame().SetWidth(oneLine.x - 10);
  EXPECT_EQ(label.FittedSize(), 40);
  EXPECT_FLOAT_EQ(label.TextSize().y, 2 * oneLine.y);

  // Two lines no longer fit into this height, so now the size gives way.
  label.Frame().SetHeight(50);
  EXPECT_LT(label.FittedSize(), 40);
  EXPECT_LE(label.TextSize().x, oneLine.x - 10);
  EXPECT_FALSE(label.Overflows());

  label.Frame().SetSize({30, 30});
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, AWordShrinksRatherThanSplits) {
  Label& label = AddLabel("Almacenamiento", {250, 400});
  // A line at size 40 is 48 high, so anything lower is a single, smaller line.
  EXPECT_LT(label.TextSize().y, 48);
}

TEST_F(LabelTest, AGrowingLabelFollowsItsTextAndWidth) {
  Label& label = AddLabel("one\ntwo", {600, 10});
  label.GrowAlong(Axis::Vertical);
  // Two lines of 48. Below, width 120 breaks the text into three, hence 144.
  EXPECT_NEAR(label.Frame().Size().y, 96, 1);
  label.SetText("one two three");
  EXPECT_NEAR(label.Frame().Size().y, 48, 1);
  label.Frame().SetWidth(120);
  EXPECT_NEAR(label.Frame().Size().y, 144, 1);
}

TEST_F(LabelTest, OnlySoundTagsAreTakenOut) {
  Label& label = AddLabel("<COLOR=#FF0000>1</Color> < 2 <color=red><icon=Prop/Coin>雲", {0, 0});
  EXPECT_EQ(label.PlainText(), "1 < 2 <color=red>雲");
  // Six characters up to the second space after "<", eleven for the tag kept as text because "red"
  // is not understood, one for the icon and one for the last character, whatever its length in
  // bytes.
  EXPECT_EQ(label.CharacterCount(), 19);
}

class DrawnLabelTest : public LabelTest {
 protected:
  DrawnLabelTest() {
    options.display = Display::Offscreen;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
  }

  /// The bounds of the pixels that are mostly the given primary colour, with y downwards.
  static Rect Inked(float Color::* channel) {
    const Bitmap picture = Screen::Capture();
    // Starts inside out, so that the first matching pixel sets both corners.
    Rect bounds{Screen::Size(), {0, 0}};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y).*channel < 0.5f) continue;
        bounds.min = {std::min<float>(bounds.min.x, x), std::min<float>(bounds.min.y, y)};
        // One more than the pixel's index, so that the bounds take in the whole pixel.
        bounds.max = {std::max<float>(bounds.max.x, x + 1), std::max<float>(bounds.max.y, y + 1)};
      }
    }
    return bounds;
  }
};

TEST_F(DrawnLabelTest, LettersAreCentredInAnEvenOutlineAndTypedOutInPlace) {
  // Red letters and a blue outline can be told apart by channel. The outline is 0.1 of size 40,
  // the 4 pixels by which the letters' bounds are grown below.
  Label& label = AddLabel("<color=#ff0000>HH", {600, 200},
                          {.size = 40, .outline = 0.1f, .outlineColor = Color::Hex(0x0000ff)});
  RunFrames();
  const Rect letters = Inked(&Color::r);
  const Rect outline = Inked(&Color::b);
  EXPECT_LE(Distance(letters.Centre(), Screen::Size() / 2.f), 1);
  EXPECT_LE(Distance(outline.min, letters.Grown(4).min), 1.5);
  EXPECT_LE(Distance(outline.max, letters.Grown(4).max), 1.5);

  label.visibleCharacters = 1;
  // The left edge must not move: the first letter stands where it will stand in the full text,
  // instead of being centred alone.
  EXPECT_EQ(Inked(&Color::r).min, letters.min);
  EXPECT_LT(Inked(&Color::r).max.x, letters.Centre().x);
}

}  // namespace
}  // namespace engine
